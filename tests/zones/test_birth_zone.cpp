// The local time of a birth to Universal Time: summer time, the hour the clocks
// skip and the hour they repeat in both hemispheres, local mean time before a
// zone's first rule, the fixed choices "Universal Time" and "Local mean time",
// fixed offsets as imported charts name them, and the list of zones.

#include "calendar/DateTime.h"
#include "support/GuiTest.h"
#include "zones/BirthZone.h"

namespace {

// The Julian Day of a local date and time of the program's calendar.
double LocalDay(int year, int month, int day, int hour, int minute, int second = 0) {
    TDate date;
    date.DateToJulian(year, month, day + (hour * 3600.0 + minute * 60.0 + second) / 86400.0);
    return date.GetJulianDay();
}

} // namespace

class TestBirthZone : public QObject {
    Q_OBJECT
private slots:
    void LocalTimeBecomesUniversalTime_data() {
        QTest::addColumn<double>("local");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("universal");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("note");
        const QString none;
        const QString skipped = "This local time does not exist: the clocks skipped it. It is "
                                "read with the offset in force before the change.";
        const QString repeated =
            "This local time occurs twice: the clocks went back. The earlier one is taken.";
        const QString meanTime = "Before the zone's first rule: its local mean time, as the "
                                 "time-zone database gives it.";
        QTest::newRow("London in summer time")
            << LocalDay(1990, 7, 1, 12, 0) << "Europe/London" << 0.0 << LocalDay(1990, 7, 1, 11, 0)
            << "UTC+01:00 (BST)" << none;
        QTest::newRow("London in winter")
            << LocalDay(1990, 1, 15, 12, 0) << "Europe/London" << 0.0
            << LocalDay(1990, 1, 15, 12, 0) << "UTC+00:00 (GMT)" << none;
        QTest::newRow("London, the hour skipped in spring")
            << LocalDay(2020, 3, 29, 1, 30) << "Europe/London" << 0.0
            << LocalDay(2020, 3, 29, 1, 30) << "UTC+00:00 (GMT)" << skipped;
        QTest::newRow("London, the hour repeated in autumn: the first")
            << LocalDay(2020, 10, 25, 1, 30) << "Europe/London" << 0.0
            << LocalDay(2020, 10, 25, 0, 30) << "UTC+01:00 (BST)" << repeated;
        QTest::newRow("Sydney, the hour repeated in April: the first")
            << LocalDay(2021, 4, 4, 2, 30) << "Australia/Sydney" << 0.0
            << LocalDay(2021, 4, 3, 15, 30) << "UTC+11:00 (AEDT)" << repeated;
        QTest::newRow("New York in summer time, across midnight")
            << LocalDay(1969, 7, 20, 22, 56) << "America/New_York" << 0.0
            << LocalDay(1969, 7, 21, 2, 56) << "UTC-04:00 (EDT)" << none;
        // Greenwich mean time became London's rule on 1847 December 1; before it
        // the database gives London's local mean time, 0°01'15" west.
        QTest::newRow("London before 1847: local mean time")
            << LocalDay(1840, 6, 1, 12, 0) << "Europe/London" << 0.0
            << LocalDay(1840, 6, 1, 12, 1, 15) << "UTC-00:01:15 (LMT)" << meanTime;
        QTest::newRow("Paris in 1850: local mean time")
            << LocalDay(1850, 1, 1, 0, 9, 21) << "Europe/Paris" << 0.0 << LocalDay(1850, 1, 1, 0, 0)
            << "UTC+00:09:21 (LMT)" << meanTime;
        QTest::newRow("Rome in 1500, a Julian calendar date")
            << LocalDay(1500, 2, 29, 12, 0) << "Europe/Rome" << 0.0
            << LocalDay(1500, 2, 29, 11, 10, 4) << "UTC+00:49:56 (LMT)" << meanTime;
        QTest::newRow("Universal Time") << LocalDay(2000, 1, 1, 12, 0) << "Universal Time" << 151.0
                                        << LocalDay(2000, 1, 1, 12, 0) << "UTC+00:00 (UT)" << none;
        // 151°13' east is 10h04m52s ahead of Greenwich.
        QTest::newRow("Local mean time east")
            << LocalDay(2000, 1, 1, 12, 0) << "Local mean time" << 151.0 + 13.0 / 60.0
            << LocalDay(2000, 1, 1, 1, 55, 8) << "UTC+10:04:52 (LMT)" << none;
        // Fixed offsets, as imported charts name them, hold whatever the date.
        QTest::newRow("A fixed offset east")
            << LocalDay(1983, 4, 20, 17, 9, 57) << "UTC+02:00" << 11.75
            << LocalDay(1983, 4, 20, 15, 9, 57) << "UTC+02:00 (fixed offset)" << none;
        QTest::newRow("A fixed offset west with seconds")
            << LocalDay(1900, 1, 1, 0, 0) << "UTC-00:11:55" << 0.0
            << LocalDay(1900, 1, 1, 0, 11, 55) << "UTC-00:11:55 (fixed offset)" << none;
        QTest::newRow("Local mean time west")
            << LocalDay(1800, 1, 1, 0, 0) << "Local mean time" << -7.0 / 60.0
            << LocalDay(1800, 1, 1, 0, 0, 28) << "UTC-00:00:28 (LMT)" << none;
    }
    void LocalTimeBecomesUniversalTime() {
        QFETCH(double, local);
        QFETCH(QString, zone);
        QFETCH(double, longitude);
        QFETCH(double, universal);
        QFETCH(QString, offset);
        QFETCH(QString, note);
        const TZoneReading reading = ReadBirthZone(local, zone, longitude);
        QVERIFY2(qAbs(reading.JulianDayUT - universal) * 86400.0 < 0.01,
                 qPrintable(QString::number(reading.JulianDayUT, 'f', 8)));
        QCOMPARE(reading.OffsetText, offset);
        QCOMPARE(reading.Note, note);
        QVERIFY(qAbs(reading.OffsetSeconds - (local - universal) * 86400.0) < 0.01);
    }

    void BeforeTheFirstRuleTheBirthPlacesOwnMeanTime_data() {
        QTest::addColumn<double>("local");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("offset");
        // Plymouth, 4°08'W, under London's zone: its own 16 m 32 s, not London's 1 m 15 s.
        QTest::newRow("Plymouth in 1840")
            << LocalDay(1840, 6, 1, 12, 0) << "Europe/London" << -(4.0 + 8.0 / 60.0)
            << "LMT of the birth place, UTC\u221200:16:32";
        // Newcastle, New South Wales, 151°47'E, under Sydney's zone before 1895.
        QTest::newRow("Newcastle in 1880")
            << LocalDay(1880, 3, 1, 9, 0) << "Australia/Sydney" << 151.0 + 47.0 / 60.0
            << "LMT of the birth place, UTC+10:07:08";
        // After the first rule the zone's own offset, wherever the place is.
        QTest::newRow("Plymouth in 1990") << LocalDay(1990, 1, 15, 12, 0) << "Europe/London"
                                          << -(4.0 + 8.0 / 60.0) << "UTC+00:00 (GMT)";
        QTest::newRow("the fixed local mean time")
            << LocalDay(1840, 6, 1, 12, 0) << "Local mean time" << -(4.0 + 8.0 / 60.0)
            << "UTC-00:16:32 (LMT)";
    }
    void BeforeTheFirstRuleTheBirthPlacesOwnMeanTime() {
        QFETCH(double, local);
        QFETCH(QString, zone);
        QFETCH(double, longitude);
        QFETCH(QString, offset);
        const TZoneReading reading = ReadBirthZoneAtPlace(local, zone, longitude);
        QCOMPARE(reading.OffsetText, offset);
        if (offset.startsWith("LMT of the birth place")) {
            QVERIFY(qAbs(reading.OffsetSeconds - longitude * 240.0) < 0.01);
            QVERIFY(qAbs(reading.JulianDayUT - (local - longitude / 360.0)) * 86400.0 < 0.01);
            QVERIFY(reading.Note.contains("the birth place"));
        }
    }

    void ZonesAreTheTwoFixedChoicesThenTheDatabaseSorted() {
        const QStringList names = BirthZoneNames();
        QVERIFY(names.size() > 300);
        QCOMPARE(names.mid(0, 2), QStringList({"Universal Time", "Local mean time"}));
        QStringList database = names.mid(2);
        QVERIFY(std::is_sorted(database.begin(), database.end()));
        for (const char* zone :
             {"Europe/London", "America/New_York", "Asia/Kolkata", "Australia/Sydney"}) {
            QVERIFY2(database.contains(zone), zone);
        }
    }
};

ORVANEL_TEST_MAIN(TestBirthZone)
#include "test_birth_zone.moc"
