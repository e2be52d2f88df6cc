// The run-time library's format settings taken from Qt locales, and that the
// time text they write always reads back.

#include "desktop/Application.h"
#include "desktop/LocaleSettings.h"
#include "rtl/FormatSettings.h"
#include "rtl/TimeFormat.h"
#include "rtl/TimeText.h"
#include "support/GuiTest.h"

class TestLocaleSettings : public QObject {
    Q_OBJECT
public:
    // Before the application object exists: the system locale it reads is German.
    static void initMain() { qputenv("LC_ALL", "de_DE.UTF-8"); }

private slots:
    void StartUpFillsTheSettingsFromTheSystemLocale() {
        QCOMPARE(QLocale::system().name(), QString("de_DE"));
        QCOMPARE(FormatSettings().DecimalSeparator, ',');
        QCOMPARE(FormatSettings().TimeSeparator, ':');
        QCOMPARE(QString::fromStdString(FormatSettings().LongTimeFormat), QString("hh:nn:ss"));
    }

    // Expected values from the CLDR locale data that Qt 6.4 carries.
    void MapsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("decimalSeparator");
        QTest::addColumn<char>("timeSeparator");
        QTest::addColumn<QString>("longTimeFormat");
        QTest::addColumn<QString>("am");
        QTest::addColumn<QString>("pm");
        QTest::newRow("C") << QLocale::c() << '.' << ':' << "h:nn:ss"
                           << "AM"
                           << "PM";
        QTest::newRow("en_US: 12-hour clock, designator after")
            << QLocale("en_US") << '.' << ':' << "h:nn:ss ampm"
            << "AM"
            << "PM";
        QTest::newRow("de_DE: decimal comma, two-digit hour")
            << QLocale("de_DE") << ',' << ':' << "hh:nn:ss"
            << "AM"
            << "PM";
        QTest::newRow("en_GB: lower-case designators")
            << QLocale("en_GB") << '.' << ':' << "hh:nn:ss"
            << "am"
            << "pm";
        QTest::newRow("fi_FI: point between hour and minute")
            << QLocale("fi_FI") << ',' << '.' << "h:nn:ss"
            << "ap."
            << "ip.";
        QTest::newRow("ko_KR: designator first, separator from the short format")
            << QLocale("ko_KR") << '.' << ':' << "ampm h:nn:ss" << QString::fromUtf8("오전")
            << QString::fromUtf8("오후");
        QTest::newRow("fr_CA: quoted words give way to the plain separator")
            << QLocale("fr_CA") << ',' << ':' << "hh:nn:ss"
            << "a.m."
            << "p.m.";
        QTest::newRow("zh_CN: time zone first is dropped")
            << QLocale("zh_CN") << '.' << ':' << "hh:nn:ss" << QString::fromUtf8("上午")
            << QString::fromUtf8("下午");
        QTest::newRow("ar_EG: a non-ASCII decimal separator falls back")
            << QLocale("ar_EG") << '.' << ':' << "h:nn:ss ampm" << QString::fromUtf8("ص")
            << QString::fromUtf8("م");
    }
    void MapsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(char, decimalSeparator);
        QFETCH(char, timeSeparator);
        QFETCH(QString, longTimeFormat);
        QFETCH(QString, am);
        QFETCH(QString, pm);
        const TFormatSettings settings = FormatSettingsFor(locale);
        QCOMPARE(settings.DecimalSeparator, decimalSeparator);
        QCOMPARE(settings.TimeSeparator, timeSeparator);
        QCOMPARE(QString::fromStdString(settings.LongTimeFormat), longTimeFormat);
        QCOMPARE(QString::fromStdString(settings.TimeAMString), am);
        QCOMPARE(QString::fromStdString(settings.TimePMString), pm);
    }

    // Every locale Qt knows, at times around midnight and noon and in between.
    void TimeTextReadsBackInEveryLocale() {
        const int secondsOfDay[] = {0,
                                    1,
                                    30 * 60,
                                    11 * 3600 + 59 * 60 + 59,
                                    12 * 3600,
                                    12 * 3600 + 30 * 60,
                                    13 * 3600 + 5 * 60 + 9,
                                    12 * 3600 + 34 * 60 + 56,
                                    23 * 3600 + 59 * 60 + 59};
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        QVERIFY(locales.size() > 100);
        for (const QLocale& locale : locales) {
            const TFormatSettings settings = FormatSettingsFor(locale);
            for (int seconds : secondsOfDay) {
                const double time = seconds * 1000.0 / 86400000.0;
                QVERIFY2(ReadsBack(time, settings),
                         qPrintable(locale.name() + ": '" +
                                    QString::fromStdString(TimeToStr(time, settings)) +
                                    "' with format '" +
                                    QString::fromStdString(settings.LongTimeFormat) + "'"));
            }
        }
    }

    void EachSettingFollowsItsOwnCategory_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<char>("decimalSeparator");
        QTest::addColumn<QString>("longTimeFormat");
        QTest::newRow("numbers German, the rest C")
            << QStringList{"LANG=C.UTF-8", "LC_NUMERIC=de_DE.UTF-8"} << ',' << "h:nn:ss";
        QTest::newRow("times American, the rest C")
            << QStringList{"LANG=C.UTF-8", "LC_TIME=en_US.UTF-8"} << '.' << "h:nn:ss ampm";
        QTest::newRow("times German, numbers American")
            << QStringList{"LANG=en_US.UTF-8", "LC_TIME=de_DE.UTF-8"} << '.' << "hh:nn:ss";
        QTest::newRow("LC_ALL overrides the categories")
            << QStringList{"LC_ALL=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"} << ',' << "hh:nn:ss";
        QTest::newRow("LANG alone") << QStringList{"LANG=de_DE.UTF-8@euro"} << ',' << "hh:nn:ss";
        QTest::newRow("nothing set") << QStringList{} << '.' << "h:nn:ss";
    }
    void EachSettingFollowsItsOwnCategory() {
        QFETCH(QStringList, environment);
        QFETCH(char, decimalSeparator);
        QFETCH(QString, longTimeFormat);
        const char* const variables[] = {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"};
        QList<QByteArray> saved;
        for (const char* variable : variables) {
            saved << qgetenv(variable);
            qunsetenv(variable);
        }
        for (const QString& setting : environment) {
            qputenv(setting.section('=', 0, 0).toLatin1(), setting.section('=', 1).toLatin1());
        }
        const TFormatSettings settings = SystemFormatSettings();
        for (qsizetype k = 0; k < saved.size(); ++k) {
            saved[k].isNull() ? qunsetenv(variables[k]) : qputenv(variables[k], saved[k]);
        }
        QCOMPARE(settings.DecimalSeparator, decimalSeparator);
        QCOMPARE(QString::fromStdString(settings.LongTimeFormat), longTimeFormat);
    }

private:
    static bool ReadsBack(double time, const TFormatSettings& settings) {
        try {
            return StrToTime(TimeToStr(time, settings), settings) == time;
        } catch (const std::exception&) {
            return false;
        }
    }
};

ORVANEL_TEST_MAIN(TestLocaleSettings)
#include "test_locale_settings.moc"
