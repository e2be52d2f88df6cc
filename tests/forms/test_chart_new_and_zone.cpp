// No wrong chart by default: "Ne&w" empties the birth data and shows no message
// before anything is typed; a chart has no zone until the user or the atlas gives
// it one, typed coordinates without a zone take the nearest place's and say so,
// "&Use" and "&Save" without a zone say what is missing; a zone the nearest place
// does not keep is warned of beside the place and asked about once at "&Use".

#include "CollectionTesting.h"

#include "places/AtlasFile.h"
#include "support/AtlasFiles.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

QComboBox* ZoneField() {
    return ChartPart<QComboBox>("ComboBoxChartZone");
}

QLabel* NearestLabel() {
    return ChartPart<QLabel>("LabelChartNearest");
}

QString Message() {
    return ChartPart<QLabel>("LabelChartMessage")->text();
}

bool UseEnabled() {
    return ChartPart<QPushButton>("BtnChartUse")->isEnabled();
}

void TypeCoordinates(const QString& latitude, const QString& longitude) {
    Retype(ChartPart<QLineEdit>("EditChartLatitude"), latitude);
    Retype(ChartPart<QLineEdit>("EditChartLongitude"), longitude);
}

void ChooseZone(const QString& zone) {
    ZoneField()->setCurrentIndex(ZoneField()->findText(zone));
}

void ClickNew() {
    FakeDesktop().AnswerQuestions({QMessageBox::No});
    QTest::mouseClick(ChartPart<QPushButton>("BtnChartNew"), Qt::LeftButton);
    FakeDesktop().Reset();
}

// The birth date and time typed after "Ne&w", as the user types them.
void TypeDateAndTime() {
    Retype(ChartPart<TSpinEdit>("SpinEditChartYear"), "1950");
    auto* month = ChartPart<QComboBox>("ComboBoxChartMonth");
    month->setFocus();
    QTest::qWait(QApplication::keyboardInputInterval() + 20);
    QTest::keyClicks(month, "Jun");
    Retype(ChartPart<TSpinEdit>("SpinEditChartDay"), "10");
    Retype(ChartPart<QLineEdit>("EditChartTime"), "14:30");
}

// Whether the label's text is drawn in the warning's red rather than the
// window's own text colour.
bool InWarningStyle(const QLabel* label) {
    const QColor text = label->palette().color(QPalette::WindowText);
    return text != ChartWindow()->palette().color(QPalette::WindowText) &&
           text.red() > text.green();
}

// Chinatown's coordinates, in New York.
const QString NewYorkLatitude = "40 43 N";
const QString NewYorkLongitude = "73 59 W";

} // namespace

class TestChartNewAndZone : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(StartWithTemporaryData());
        QApplication::setKeyboardInputInterval(60);
    }
    void init() {
        SetAtlasFilePath(QStringLiteral(ORVANEL_SOURCE_ATLAS_FOR_TESTS));
        ResetWindowsAndCollection();
        OpenChartWindowOnTheDefaultChart();
        FakeDesktop().Reset();
    }
    void cleanup() {
        ChartWindow()->hide();
        FakeDesktop().Reset();
    }

    void newAfterAChartEmptiesTheBirthDataKeepsTheChoicesAndSaysNothing() {
        ChartPart<TRadioGroup>("RGChartZodiac")->Item(1)->click();
        ChartPart<TRadioGroup>("RGChartLot")->Item(2)->click();
        Retype(ChartPart<QLineEdit>("EditChartPlace"), "Somewhere");
        ChartPart<QPlainTextEdit>("MemoChartNotes")->setPlainText("A note");
        QVERIFY(ChartLines().size() > 0);
        ClickNew();
        const QStringList texts = {ChartPart<QLineEdit>("EditChartName")->text(),
                                   ChartPart<TSpinEdit>("SpinEditChartYear")->Text(),
                                   ChartPart<QComboBox>("ComboBoxChartMonth")->currentText(),
                                   ChartPart<TSpinEdit>("SpinEditChartDay")->Text(),
                                   ChartPart<QLineEdit>("EditChartTime")->text(),
                                   ZoneField()->currentText(),
                                   ChartPart<QLineEdit>("EditChartPlace")->text(),
                                   ChartPart<QLineEdit>("EditChartLatitude")->text(),
                                   ChartPart<QLineEdit>("EditChartLongitude")->text(),
                                   ChartPart<QPlainTextEdit>("MemoChartNotes")->toPlainText()};
        QCOMPARE(texts, QStringList(texts.size(), QString()));
        QCOMPARE(ZoneField()->currentIndex(), -1);
        QCOMPARE(ChartPart<TRadioGroup>("RGChartZodiac")->ItemIndex(), 1);
        QCOMPARE(ChartPart<TRadioGroup>("RGChartLot")->ItemIndex(), 2);
        QCOMPARE(Message(), QString());
        QVERIFY(ChartLines().isEmpty());
        QVERIFY(!UseEnabled());
        QVERIFY(!ChartWindow()->Modified());
        // Once the user types, the window says what is still missing.
        Retype(ChartPart<TSpinEdit>("SpinEditChartYear"), "1950");
        QCOMPARE(Message(), QString("'' is not a valid latitude"));
    }

    void afterNewTheDateAndZoneAreTypedAndTheChartIsShown() {
        ClickNew();
        TypeDateAndTime();
        QCOMPARE(ChartPart<QComboBox>("ComboBoxChartMonth")->currentText(), QString("June"));
        ZoneField()->setFocus();
        QTest::qWait(QApplication::keyboardInputInterval() + 20);
        QTest::keyClicks(ZoneField(), "Universal");
        QCOMPARE(ZoneField()->currentText(), QString("Universal Time"));
        TypeCoordinates("51 30 N", "0 07 W");
        // A zone the user chose stays, whatever the coordinates.
        QCOMPARE(ZoneField()->currentText(), QString("Universal Time"));
        QCOMPARE(Message(), QString());
        QVERIFY(ChartLines().size() > 0);
        QVERIFY(UseEnabled());
    }

    void typedCoordinatesWithoutAZoneTakeTheNearestPlacesZoneAndSaySo() {
        ClickNew();
        TypeDateAndTime();
        TypeCoordinates("53 25 N", "2 56 W");
        QCOMPARE(ZoneField()->currentText(), QString("Europe/London"));
        QCOMPARE(NearestLabel()->text(),
                 QString("Nearest place: Liverpool, England, United Kingdom, 3 km, Europe/London "
                         "(its zone taken, as no zone was chosen)"));
        QVERIFY(!InWarningStyle(NearestLabel()));
        QVERIFY(ChartLines().size() > 0);
        // A zone taken so goes on following the coordinates as they are typed...
        TypeCoordinates(NewYorkLatitude, NewYorkLongitude);
        QCOMPARE(ZoneField()->currentText(), QString("America/New_York"));
        // ...until the user chooses one.
        ChooseZone("Universal Time");
        TypeCoordinates("53 25 N", "2 56 W");
        QCOMPARE(ZoneField()->currentText(), QString("Universal Time"));
        QVERIFY(!NearestLabel()->text().contains("its zone taken"));
    }

    void useAndSaveWithoutAZoneSayWhatIsMissing() {
        QTemporaryDir folder;
        QVERIFY(!UseAtlasFileOf(folder, QByteArray()).isEmpty());
        ClickNew();
        Retype(ChartPart<QLineEdit>("EditChartName"), "No zone");
        TypeDateAndTime();
        TypeCoordinates("53 25 N", "2 56 W");
        QCOMPARE(ZoneField()->currentIndex(), -1);
        const QString missing =
            "The chart has no time zone yet: choose the birth place or a time zone";
        QCOMPARE(Message(), missing);
        QVERIFY(!UseEnabled());
        const QStringList mainBefore = MainWindowState();
        ChartWindow()->BtnChartUseClick();
        QVERIFY(ChartWindow()->isVisible());
        QCOMPARE(MainWindowState(), mainBefore);
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QCOMPARE(FakeDesktop().LastMessageText(), missing + ".");
        QCOMPARE(Collection().Count(), 0);
        QVERIFY(ChartWindow()->Modified());
        FakeDesktop().Reset();
    }

    void aZoneTheNearestPlaceDoesNotKeepIsWarnedOfAndUseAsksOnce() {
        ChooseZone("America/Sao_Paulo");
        TypeCoordinates(NewYorkLatitude, NewYorkLongitude);
        const QString warning =
            "The nearest place, Chinatown, New York, United States, keeps America/New_York, "
            "not America/Sao_Paulo";
        QCOMPARE(NearestLabel()->text(), warning);
        QVERIFY(InWarningStyle(NearestLabel()));
        QCOMPARE(ZoneField()->currentText(), QString("America/Sao_Paulo"));
        const QStringList mainBefore = MainWindowState();
        FakeDesktop().AnswerQuestions({QMessageBox::No});
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartUse"), Qt::LeftButton);
        QCOMPARE(
            FakeDesktop().Questions(),
            QStringList{warning + ". Start from this chart in America/Sao_Paulo all the same?"});
        QVERIFY(ChartWindow()->isVisible());
        QCOMPARE(MainWindowState(), mainBefore);
        FakeDesktop().AnswerQuestions({QMessageBox::Yes});
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartUse"), Qt::LeftButton);
        QVERIFY(!ChartWindow()->isVisible());
        QCOMPARE(FormZodiac->EditName->text(), QString("Native"));
        QCOMPARE(FakeDesktop().Questions().size(), 2);
        // Asked once: the same chart used again goes straight through, in the zone chosen.
        FormZodiac->StartFromChart1Click();
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartUse"), Qt::LeftButton);
        QVERIFY(!ChartWindow()->isVisible());
        QCOMPARE(FakeDesktop().Questions().size(), 2);
        QCOMPARE(ZoneField()->currentText(), QString("America/Sao_Paulo"));
        // The nearest place's own zone ends the warning.
        FormZodiac->StartFromChart1Click();
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartNearestZone"), Qt::LeftButton);
        QCOMPARE(ZoneField()->currentText(), QString("America/New_York"));
        QVERIFY(NearestLabel()->text().startsWith("Nearest place: Chinatown, New York"));
        QVERIFY(!InWarningStyle(NearestLabel()));
    }
};

ORVANEL_TEST_MAIN(TestChartNewAndZone)
#include "test_chart_new_and_zone.moc"
