// Importing and exporting AAF files through the collection window: a file of good
// and bad records reported in the window (never the error box), charts already
// stored skipped, a large import's progress box whose Cancel leaves the
// collection as it was, and an export read back as the same charts, each with its
// sex.

#include "CollectionTesting.h"

#include "support/ChartSamples.h"
#include "support/FileContents.h"

#include <QFile>

namespace {

// Gives back the full path, or an empty string when the file cannot be opened or takes fewer bytes
// than given. Opening without the Text flag keeps the \r\n pairs and 8-bit bytes exactly as passed
// in. The QFile closes as the function returns, so the content is on disk before an import reads
// it.
QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString file = DataFolder().filePath(name);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        return {};
    }
    return file;
}

// Waits until the window is really visible, because the mouse clicks that follow need a shown
// button. QVERIFY inside a helper marks the test as failed but returns from the helper only.
void ShowCollection() {
    QVERIFY(ActivateMainWindow());
    QVERIFY(TriggerAction(FormZodiac, "Charts1"));
    QTRY_VERIFY(CollectionWindow()->isVisible());
}

// Exports as "E&xport ..." does, into the data folder's file of that name.
QString Export(const QString& name) {
    const QString file = DataFolder().filePath(name);
    // The answer must be in place first: mouseClick delivers its events before it returns, so the
    // dialog is asked for during the click.
    FakeDesktop().AnswerSaveDialog(file);
    QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsExport"), Qt::LeftButton);
    return file;
}

// Stores one chart of that name and place and exports the collection.
QString StoreAndExport(const QString& name, const char* place) {
    TChartRecord chart = SampleChart(name);
    chart.Place = place;
    SaveElsewhere(chart);
    ShowCollection();
    return Export("one chart.aaf");
}

// Returns once the click has been handled; the tests read the report straight afterwards.
void Import(const QString& file) {
    FakeDesktop().AnswerOpenDialog(file);
    QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsImport"), Qt::LeftButton);
}

// \xFC is a single 8-bit byte, so this file is not valid UTF-8. A hex escape takes in every hex
// digit after it; here it ends because "r" is not one. The line order matters as well: the bad
// record's #A93 is the fifth line, and the report quotes that number.
const QByteArray GoodAndBad = "#: two good records, one bad, one unknown chunk\r\n"
                              "#A93:Doe,Jane,f,1.2.1990,10:30,Z\xFCrich,CH\r\n"
                              "#B93:*,47n22,8e33,1he,0\r\n"
                              "#ATTRB:B=Painter\r\n"
                              "#A93:Bad,Latitude,m,1.2.1990,10:30,Nowhere,*\r\n"
                              "#B93:*,95n00,8e33,1he,0\r\n"
                              "#A93:Event,*,e,15.3.-43j,11:00,Rome,I\r\n"
                              "#B93:*,41n54,12e29,*,m\r\n"
                              "#COM:A Julian date\r\n";

} // namespace

class TestChartCollectionAaf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartWithTemporaryData()); }
    // Qt Test calls this before each test function and each data row, so counts such as "1 already
    // stored" start from a fresh collection.
    void init() { ResetWindowsAndCollection(); }

    void importReportsGoodAndBadRecordsInTheWindow() {
        ShowCollection();
        const QString file = WriteFile("good-and-bad.aaf", GoodAndBad);
        Import(file);
        QCOMPARE(FakeDesktop().OpenDialogFilters().first(), QString("AAF files (*.aaf *.AAF)"));
        QCOMPARE(ReportText(),
                 QString("Imported 2 charts; skipped 1 bad record and 0 already stored\n"
                         "line 5: latitude 95n00 is outside -90..90"));
        QVERIFY(ChartsPart<QPlainTextEdit>("MemoChartsReport")->isVisible());
        QVERIFY(FakeDesktop().Messages().isEmpty());
        QCOMPARE(ListedNames(), QStringList({"Doe, Jane", "Event"}));
        QCOMPARE(ChartsPart<QLabel>("LabelChartsCount")->text(), QString("2 charts"));
        // Three records are too few to bring up the progress box, unlike the 1500 of the next
        // test.
        QCOMPARE(FakeDesktop().ProgressBoxes(), 0);
        // The 8-bit place, the Julian date and local mean time arrive as written.
        SelectNames({"Event"});
        QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsOpen"), Qt::LeftButton);
        QCOMPARE(ChartPart<QComboBox>("ComboBoxChartZone")->currentText(),
                 QString("Local mean time"));
        QCOMPARE(ChartPart<TSpinEdit>("SpinEditChartYear")->Value(), -43);
        QCOMPARE(ChartPart<QPlainTextEdit>("MemoChartNotes")->toPlainText(),
                 QString("A Julian date"));
        QCOMPARE(ChartPart<TRadioGroup>("RGChartLot")->ItemIndex(), 0);
        QCOMPARE(ChartPart<TRadioGroup>("RGChartZodiac")->ItemIndex(), 0);
        QCOMPARE(ChartPart<QComboBox>("ComboBoxChartSex")->currentText(), QString("Event"));
        // The same file again: every chart is already stored.
        Import(file);
        // Only the first line is compared, as the bad record's own line follows it. That record
        // was never stored, so it counts as bad again and not as already stored.
        QCOMPARE(ReportText().section('\n', 0, 0),
                 QString("Imported 0 charts; skipped 1 bad record and 2 already stored"));
        QCOMPARE(Collection().Count(), 2);
        // The single byte FC has become the letter's Unicode form, and the separate place and
        // country fields are joined with a comma and a space.
        QCOMPARE(Collection().Charts().front().Place, std::string("Z\u00FCrich, CH"));
        QCOMPARE(Collection().Charts().front().Sex, TChartSex::Female);
    }

    void aLargeImportShowsItsProgressAndCancelLeavesTheCollectionAsItWas() {
        TChartRecord kept = SampleChart("Kept");
        SaveElsewhere(kept);
        ShowCollection();
        QByteArray file;
        // The day runs from 1 to 28 and then repeats: i = 28 gives the 1st again, like i = 0. The
        // number in the name is what keeps such charts from being taken for one another.
        for (int i = 0; i < 1500; ++i) {
            file +=
                QString("#A93:Chart %1,*,e,%2.1.1950,12:00,Town,*\r\n#B93:*,10n00,10e00,0he,0\r\n")
                    .arg(i)
                    .arg(1 + i % 28)
                    .toUtf8();
        }
        const QString name = WriteFile("large.aaf", file);
        // Step 1000 of 1500 is well into the import, so a cancel there has to leave none of the
        // earlier charts behind.
        FakeDesktop().CancelProgressAt(1000);
        Import(name);
        // One box from the reading to the storing's count.
        QCOMPARE(FakeDesktop().ProgressBoxes(), 1);
        QCOMPARE(FakeDesktop().ProgressLabels(),
                 QStringList({"Reading large.aaf ...", "Importing charts ..."}));
        // The maximum counts records, not lines: the file has 3000 lines for its 1500 charts.
        QCOMPARE(FakeDesktop().ProgressMaximum(), 1500);
        QVERIFY(FakeDesktop().ProgressSteps().contains(1000));
        QCOMPARE(ReportText(), QString("The import was cancelled; the collection is as it was."));
        QCOMPARE(Collection().Count(), 1);
        QCOMPARE(ListedNames(), QStringList{"Kept"});
        // No step is numbered -1, so this import runs to its end. Anything left over from the
        // cancelled one would show up as "already stored" instead of among the 1,500.
        FakeDesktop().CancelProgressAt(-1);
        Import(name);
        QCOMPARE(ReportText(),
                 QString("Imported 1,500 charts; skipped 0 bad records and 0 already stored"));
        // The 1500 imported charts and "Kept". The report groups its thousands, this label does
        // not.
        QCOMPARE(ChartsPart<QLabel>("LabelChartsCount")->text(), QString("1501 charts"));
    }

    void exportWritesTheSelectedOrAllAndImportsBackAsTheSameCharts() {
        const std::pair<const char*, TChartSex> charts[] = {{"Doe, Jane", TChartSex::Female},
                                                            {"Roe, Richard", TChartSex::Male},
                                                            {"Solo", TChartSex::Unknown}};
        for (const auto& [name, sex] : charts) {
            TChartRecord chart = SampleChart(name, 7000);
            chart.Sex = sex;
            chart.Zone = "UTC+05:30";
            chart.Place = "Chennai, India";
            SaveElsewhere(chart);
        }
        ShowCollection();
        // Nothing has been selected yet, so all three charts are written; once "Solo" is selected,
        // the next export holds just that one.
        const QString all = Export("all.aaf");
        QCOMPARE(ReportText(), "Exported 3 charts to " + all);
        const QByteArray bytes = FileContents(all);
        QCOMPARE(bytes.count("#A93:"), 3);
        // Equal counts mean that no line ends in a bare \n.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        SelectNames({"Solo"});
        const QString one = Export("one.aaf");
        QCOMPARE(FileContents(one).count("#A93:"), 1);
        // Read back into an empty collection: the same charts, to the second.
        const std::vector<TChartRecord> before = Collection().Charts();
        ResetCollection();
        ShowCollection();
        Import(all);
        const std::vector<TChartRecord> after = Collection().Charts();
        // A mismatch ends the test here, which keeps the indexing below within both vectors.
        // Charts are paired by position, so the order must survive too.
        QCOMPARE(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].Name, before[i].Name);
            QCOMPARE(after[i].Place, before[i].Place);
            QCOMPARE(after[i].Zone, before[i].Zone);
            QCOMPARE(after[i].Notes, before[i].Notes);
            QCOMPARE(after[i].Sex, before[i].Sex);
            // Julian days are counted in days; times 86400 gives seconds, and the difference must
            // stay under half a second.
            QVERIFY(std::abs(after[i].JulianDayUT - before[i].JulianDayUT) * 86400.0 < 0.5);
        }
    }

    void anAtlasPlaceExportedAndImportedBackIsAlreadyStored() {
        const QString file = StoreAndExport("Doe, Jane", "Z\u00FCrich, Zurich, Switzerland");
        // The last comma divides place from country, and the one before it is written as a
        // semicolon: "Zürich; Zurich" and "Switzerland". The import has to turn that back, or the
        // chart would not be recognised as stored.
        QVERIFY(FileContents(file).contains(",Z\u00FCrich; Zurich,Switzerland\r\n"));
        Import(file);
        QCOMPARE(ReportText(),
                 QString("Imported 0 charts; skipped 0 bad records and 1 already stored"));
        QCOMPARE(Collection().Count(), 1);
    }

    // AAF keeps the surname first: the chart read back is the same person's.
    void aChartExportedAndImportedBackIsAlreadyStoredWhateverTheOrderOfItsNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("names");
        // Without a comma the last word is taken as the surname, so this row and the next expect
        // the same fields. A lone name fills the surname and leaves * for the first name.
        QTest::newRow("spoken order") << "Albert Einstein"
                                      << "#A93:Einstein,Albert,*,";
        QTest::newRow("surname first") << "Einstein, Albert"
                                       << "#A93:Einstein,Albert,*,";
        QTest::newRow("surname alone") << "Einstein"
                                       << "#A93:Einstein,*,*,";
    }
    void aChartExportedAndImportedBackIsAlreadyStoredWhateverTheOrderOfItsNames() {
        QFETCH(QString, name);
        QFETCH(QString, names);
        const QString file = StoreAndExport(name, "Ulm, Germany");
        QVERIFY(FileContents(file).contains(names.toUtf8()));
        Import(file);
        QCOMPARE(ReportText(),
                 QString("Imported 0 charts; skipped 0 bad records and 1 already stored"));
        QCOMPARE(Collection().Count(), 1);
        // Another person born at the same moment and place is not the one stored.
        TChartRecord other = SampleChart("Mileva Einstein");
        other.Place = "Ulm, Germany";
        QVERIFY(QFile::remove(file));
        SaveElsewhere(other);
        ShowCollection();
        const QString both = Export("both.aaf");
        // The file holds both charts while the collection keeps only the first, so the import
        // finds one already stored and brings back Mileva Einstein. The two differ in name alone.
        Collection().Delete({other.Id});
        Import(both);
        QCOMPARE(ReportText(),
                 QString("Imported 1 chart; skipped 0 bad records and 1 already stored"));
    }

    void exportCountsTheFieldsAafCannotHold() {
        const QString file = StoreAndExport("Doe, Jane, Jr.", "#1 Main Street, Springfield");
        // The count is of fields, not characters. In the name, the first comma divides surname
        // from first name and only the second is changed. In the place, the comma divides off
        // "Springfield" and is not counted; only the leading # becomes a semicolon.
        QCOMPARE(ReportText(), "Exported 1 chart to " + file +
                                   "; 2 fields changed, as AAF cannot hold them: commas in 1, "
                                   "a leading # in 1");
        QVERIFY(FileContents(file).contains("#A93:Doe,Jane; Jr.,*,"));
        QVERIFY(FileContents(file).contains(",;1 Main Street,Springfield\r\n"));
    }

    void aFileThatCannotBeReadIsReported() {
        ShowCollection();
        Import(DataFolder().filePath("no such file.aaf"));
        // Only the start is compared, leaving room for whatever follows the path; the full text is
        // printed on failure.
        QVERIFY2(
            ReportText().startsWith("Cannot read " + DataFolder().filePath("no such file.aaf")),
            qPrintable(ReportText()));
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }

    void aFileWithoutRecordsIsSaidToBeSo_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The length is given because the data contains zero bytes: without it the array would end
        // at the first one, after 8 of the 16 bytes.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
        QTest::newRow("comments only") << QByteArray("#: charts to come\r\n#: none yet\r\n");
    }
    void aFileWithoutRecordsIsSaidToBeSo() {
        QFETCH(QByteArray, bytes);
        ShowCollection();
        const int before = Collection().Count();
        const QString file = WriteFile("nothing.aaf", bytes);
        Import(file);
        // All three rows end in the same message, so lines that are only "#:" comments count as no
        // records, just like an empty file.
        QCOMPARE(ReportText(), "No AAF records were found in " + file + ".");
        QCOMPARE(Collection().Count(), before);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
ORVANEL_TEST_MAIN(TestChartCollectionAaf)
#include "test_chart_collection_aaf.moc"
