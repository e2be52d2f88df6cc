// A listing started from a chart, saved and printed with its heading: every file
// names the chart, the Lot, the zodiac, the year type and the bond option, read
// back as a user's other programs read it (pdftotext, Python's csv module and
// icalendar package); the CSV's Julian Days are the UT of the chart's moment; the
// sub-period window's file is named after the person, the line's sign and day;
// the time lords' printout and pictures name the chart and the moment.

#include "ChartTesting.h"

#include "controls/SpinEdit.h"
#include "exports/ExportTesting.h"
#include "forms/ListSaver.h"
#include "support/PdfText.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Ulm, 14 March 1879, 11:30 by the Berlin zone, which before its standard time of
// 1893 is the place's own mean time: 9°59' east, 39 minutes 56 seconds after UT.
// Released from the Lot of Spirit.
TBirthData Ulm() {
    TBirthData data;
    data.Name = "Albert Einstein";
    data.Year = "1879";
    data.MonthIndex = 2;
    data.Day = "14";
    data.Time = "11:30";
    data.Zone = "Europe/Berlin";
    data.Latitude = "48 24 N";
    data.Longitude = "9 59 E";
    data.Zodiac = 2;
    data.Lot = 1;
    return data;
}

// 1879-03-14 10:50:04 UT.
constexpr double KUlmJulianDayUT = 2407422.5 + (10 * 3600 + 50 * 60 + 4) / 86400.0;

// What the Ulm chart was computed from, released from the Lot of Spirit in sign.
QStringList UlmHeading(const QString& sign) {
    return {"Chart: Albert Einstein",
            "Born: 1879-03-14 11:30:00, Europe/Berlin (UT+00:40)",
            "Place: -, 48\u00B024'N 9\u00B059'E",
            "Zodiac: Sidereal Lahiri",
            "Start: Lot of Spirit in " + sign,
            "Year type: Valens",
            "Loose bond in major: Never"};
}

// The text of the first element named tag in an XML document.
QString ElementText(const QByteArray& document, const QString& tag) {
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == tag) {
            return reader.readElementText();
        }
    }
    return {};
}

QString SavedText(QAction* save, const QString& file, TSaveFormat format) {
    FakeDesktop().AnswerSaveDialog(file, static_cast<int>(format));
    RunHandler([save] { save->trigger(); });
    QFile saved(file);
    return saved.open(QIODevice::ReadOnly) ? QString::fromUtf8(saved.readAll()) : QString();
}

std::vector<std::string> ReadBy(const char* script, const QString& file) {
    return OutputOf(std::string("/usr/bin/python3 " ORVANEL_TEST_SOURCE_DIR "/exports/") + script +
                    " " + file.toStdString());
}

} // namespace

class TestSavedSources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartForChartWindowTests(); }
    void init() {
        OpenChartWindowOnTheDefaultChart();
        TypeBirthData(Ulm());
        FormZodiac->RadioGroupOrvanelType->Item(2)->click();
        FormZodiac->RGLooseBondType->Item(0)->click();
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartUse"), Qt::LeftButton);
        QVERIFY(FakeDesktop().Messages().isEmpty());
        FSign = FormZodiac->ComboBoxStartSign->currentText();
    }

    void theTextAndThePdfBeginWithTheChart() {
        const QStringList heading = UlmHeading(FSign);
        const QString text =
            SavedText(FormZodiac->SaveListing1, FFolder.filePath("ulm.txt"), TSaveFormat::Text);
        QCOMPARE(text.split('\n').mid(0, heading.size() + 1), heading + QStringList{QString()});
        SavedText(FormZodiac->SaveListing1, FFolder.filePath("ulm.pdf"), TSaveFormat::Pdf);
        QStringList read = PdfLayoutLines(FFolder.filePath("ulm.pdf"));
        for (QString& line : read) {
            line = line.simplified();
        }
        QCOMPARE(read.mid(0, heading.size()), heading);
        QVERIFY(
            read.contains(QString("Page 1 of %1").arg(PdfPageCount(FFolder.filePath("ulm.pdf")))));
    }

    void theCsvHasTheChartsMomentInUt() {
        const QString file = FFolder.filePath("ulm.csv");
        SavedText(FormZodiac->SaveListing1, file, TSaveFormat::Csv);
        const std::vector<std::string> rows = ReadBy("read_csv.py", file);
        const auto header = std::find(rows.begin(), rows.end(), std::string()) + 1;
        QVERIFY(header < rows.end() - 1);
        const std::vector<std::string> columns = Split(*header, '\t');
        QCOMPARE(columns.size(), std::size_t(10));
        QCOMPARE(columns[7], std::string("start julian day (UT)"));
        const double first = std::stod(Split(*(header + 1), '\t')[7]);
        // The time of day is listed to the second.
        QVERIFY2(std::abs(first - KUlmJulianDayUT) < 1.0 / 86400,
                 qPrintable(QString::number(first, 'f', 6)));
    }

    void everyEventNamesThePersonAndTheCalendarTheChart() {
        const QString file = FFolder.filePath("ulm.ics");
        SavedText(FormZodiac->SaveListing1, file, TSaveFormat::ICalendar);
        const std::vector<std::string> events = ReadBy("read_ics.py", file);
        QVERIFY(events.size() > 3);
        QVERIFY(QString::fromStdString(events.back())
                    .startsWith("DESCRIPTION\tChart: Albert Einstein | Born: 1879-03-14"));
        for (std::size_t n = 0; n + 2 < events.size(); ++n) {
            QVERIFY2(Split(events[n], '\t').front().ends_with(") \u2014 Albert Einstein"),
                     events[n].c_str());
        }
    }

    void theSubPeriodWindowPrintsWithItsHeadingAndOffersItsOwnName() {
        DoubleClickLine(3);
        const QString pdf = FFolder.filePath("sub.pdf");
        FakeDesktop().AnswerPrintDialog(true, pdf);
        RunHandler([] { FormLevel3->PrintWithHeading2->trigger(); });
        QCOMPARE(FakeDesktop().FilePrintDialogCalls(), 1);
        QStringList read = PdfLayoutLines(pdf);
        for (QString& line : read) {
            line = line.remove(QChar('\f')).simplified();
        }
        QCOMPARE(read.first(), QString("Chart: Albert Einstein"));
        QVERIFY(read.contains("Start: Lot of Spirit in " + FSign));
        QVERIFY(read.contains("Level 3 - 4 Releasings For:"));
        QVERIFY(read.contains(QString("Page 1 of %1").arg(PdfPageCount(pdf))));
        FakeDesktop().AnswerSaveDialog(QString());
        RunHandler([] { FormLevel3->SaveSubPeriods1->trigger(); });
        QCOMPARE(QFileInfo(FakeDesktop().SaveDialogOffer()).fileName(),
                 "Albert Einstein L3-4 " + FSign + " 1879-03-14.pdf");
        FormLevel3->hide();
    }

    void theTimeLordsPicturesAndPrintoutNameTheChartAndTheMoment() {
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        TFormTimeLords* lords = TimeLordsWindow();
        Retype(lords->SpinEditLordsYear, "1905");
        lords->ComboBoxLordsMonth->setCurrentIndex(5);
        Retype(lords->SpinEditLordsDay, "30");
        Retype(lords->EditLordsTime, "10:15:00");
        const QStringList heading =
            UlmHeading(FSign) + QStringList{"Moment: 30 June 1905, 10:15:00, Europe/Berlin"};
        const QString pdf = FFolder.filePath("lords.pdf");
        QFile printout(pdf);
        QVERIFY(printout.open(QIODevice::WriteOnly));
        printout.write(lords->PrintoutPdf());
        printout.close();
        QStringList read = PdfLayoutLines(pdf);
        for (QString& line : read) {
            line = line.simplified();
        }
        QCOMPARE(read.mid(0, heading.size() + 1),
                 QStringList{"Time Lords - Albert Einstein"} + heading);
        const QString png = FFolder.filePath("lords.png");
        lords->SaveWheelPng(png, 300);
        QCOMPARE(QImage(png).text("Title"), heading.join("; "));
        const QString svg = FFolder.filePath("lords.svg");
        lords->SaveWheelSvg(svg);
        QFile drawing(svg);
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        QCOMPARE(ElementText(drawing.readAll(), "title"), heading.join("; "));
        lords->hide();
    }

    // Names a file cannot hold become "-"; a file that exists is not offered again.
    void namesAreMadeSafeAndNumberedWhereTheFileExists() {
        QCOMPARE(SafeFileName("Jo: \"A/B\" <1>", "Listing"), QString("Jo- -A-B- -1-"));
        QCOMPARE(SafeFileName(" .hidden", "Listing"), QString("Listing.hidden"));
        QTemporaryDir folder;
        const QStringList expected = {"Jo.pdf", "Jo (2).pdf", "Jo (3).pdf"};
        for (const QString& name : expected) {
            const QString file = FreeFileName(folder.path(), "Jo", ".pdf");
            QCOMPARE(QFileInfo(file).fileName(), name);
            QFile(file).open(QIODevice::WriteOnly);
        }
        QCOMPARE(QFileInfo(FreeFileName(folder.path(), "Jo", ".csv")).fileName(),
                 QString("Jo.csv"));
    }

private:
    QTemporaryDir FFolder;
    QString FSign;
};

ORVANEL_TEST_MAIN(TestSavedSources)
#include "test_saved_sources.moc"
