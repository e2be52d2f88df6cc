// A collection the user may read but not write, as the user meets it: the
// collection window's title says it is read-only, its charts are listed and
// opened, and deleting, importing and saving from the chart window each say why
// they cannot. The program runs in a child copy of this test without rights to
// the file and its folder (as root, as the user nobody).

#include "CollectionTesting.h"

#include "support/ChartSamples.h"
#include "support/WithoutRights.h"

#include <QProcess>

namespace {

// Set to a non-empty value only in the child's environment. Each of the two test slots skips
// itself by it, so one executable plays both parts.
constexpr const char* Child = "ORVANEL_RIGHTS_CHILD";

// Compared as a whole with the message box and with the window's report, so the file must be spelt
// exactly as the program spells its path.
QString ReadOnlySaid(const QString& file) {
    return "The chart collection is open for reading only: you may not write to " + file +
           ". Charts cannot be saved, deleted or imported until you may.";
}

} // namespace

// The program is started inside the first slot rather than in an initTestCase, because the parent
// only prepares the files and must not start it with its own rights.
class TestChartCollectionRights : public QObject {
    Q_OBJECT

private slots:
    void aReadOnlyCollectionIsListedAndOpenedAndSaysWhyItCannotChange() {
        if (qEnvironmentVariableIsEmpty(Child)) {
            QSKIP("runs in a child copy without rights (runWithoutRights)");
        }
        QVERIFY(StartProgramOnce());
        // The parent points XDG_DATA_HOME at its "data" folder, so this is the file it filled
        // before taking the rights away.
        const QString file = qEnvironmentVariable("XDG_DATA_HOME") + "/orvanel/charts.sqlite";
        QVERIFY(ActivateMainWindow());
        QTest::keyClick(FormZodiac, Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(CollectionWindow() != nullptr && !CollectionWindow()->Loading());
        QCOMPARE(CollectionWindow()->windowTitle(), QString("Chart Collection (read-only)"));
        // Stored as C, A, B, so this order shows that the list sorts by name.
        QCOMPARE(ListedNames(), QStringList({"A", "B", "C"}));
        SelectNames({"B"});
        QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsOpen"), Qt::LeftButton);
        QTRY_VERIFY(ChartWindow()->isVisible());
        QCOMPARE(ChartPart<QLineEdit>("EditChartName")->text(), QString("B"));
        Retype(ChartPart<QLineEdit>("EditChartName"), "B changed");
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QCOMPARE(FakeDesktop().LastMessageText(), ReadOnlySaid(file));
        // The refused save leaves the chart marked as modified, so the typed name still counts as
        // unsaved.
        QVERIFY(ChartWindow()->Modified());
        SelectNames({"A"});
        // The answer is given before the click, so that a confirmation cannot hold up the test.
        // Even after Yes the chart must stay.
        FakeDesktop().AnswerQuestions({QMessageBox::Yes});
        QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsDelete"), Qt::LeftButton);
        QCOMPARE(ReportText(), ReadOnlySaid(file));
        QCOMPARE(ListedNames(), QStringList({"A", "B", "C"}));
        // The import file goes into the config folder, the one the parent leaves writable.
        const QString aaf = qEnvironmentVariable("XDG_CONFIG_HOME") + "/one.aaf";
        QFile out(aaf);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("#A93:Doe,Jane,f,1.2.1990,10:30,Bern,CH\r\n#B93:*,47n22,8e33,1he,0\r\n");
        // Closed before the import so that the buffered lines are on disk when the file is read.
        out.close();
        FakeDesktop().AnswerOpenDialog(aaf);
        QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsImport"), Qt::LeftButton);
        QCOMPARE(ReportText(), ReadOnlySaid(file));
        QCOMPARE(ListedNames().size(), 3);
    }

    void runWithoutRights() {
        if (!qEnvironmentVariableIsEmpty(Child)) {
            QSKIP("this is the child copy");
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString data = folder.filePath("data/orvanel");
        const QString config = folder.filePath("config");
        QVERIFY(QDir().mkpath(data) && QDir().mkpath(config));
        {
            // The block closes the store before the rights are changed below.
            TChartStore store(data + "/charts.sqlite");
            QVERIFY(store.Open());
            for (const char* name : {"C", "A", "B"}) {
                TChartRecord chart = SampleChart(name, 100);
                store.Save(chart);
            }
        }
        const QFile::Permissions reading = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        // Root's files are only read by nobody; another user's are made read-only.
        for (const QString& path : {folder.path(), folder.filePath("data"), data}) {
            // A temporary folder is open to its owner alone at first, so another user needs the
            // read and execute bits on each folder of the path to reach the file. Without the
            // write bit SQLite cannot make its journal beside the file either.
            QVERIFY(QFile::setPermissions(path, reading));
        }
        QVERIFY(QFile::setPermissions(config, reading | QFile::WriteOwner | QFile::WriteGroup |
                                                  QFile::WriteOther));
        QVERIFY(QFile::setPermissions(data + "/charts.sqlite",
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Permission bits do not hold root back, so without a change of user the child could write
        // and the case would prove nothing.
        if (!CanStartWithoutRights()) {
            QSKIP("Run as root, and setpriv is missing to run the program as another user");
        }
        QProcess child;
        StartTestWithoutRights(child,
                               "aReadOnlyCollectionIsListedAndOpenedAndSaysWhyItCannotChange",
                               {{Child, "1"},
                                {"XDG_DATA_HOME", folder.filePath("data")},
                                {"XDG_CONFIG_HOME", config},
                                {"XDG_CACHE_HOME", config},
                                {"HOME", config}});
        QVERIFY(child.waitForFinished(120000));
        for (const QString& path : {folder.path(), folder.filePath("data"), data}) {
            // The owner needs write permission again for the temporary folder to be emptied and
            // removed. This comes before the output is checked, so a failing child does not leave
            // the folder behind.
            QFile::setPermissions(path, reading | QFile::WriteOwner);
        }
        const QByteArray output = child.readAll();
        // Qt Test counts initTestCase and cleanupTestCase as passes, so the one real case makes 3.
        // Had it been skipped, the total would be 2 passed, which the exit code alone would not
        // show.
        QVERIFY2(child.exitCode() == 0 && output.contains("Totals: 3 passed, 0 failed"),
                 output.constData());
        // Read from the file afresh, so the result does not rest on what the child's window
        // listed: "B changed" or an imported fourth name would show here.
        TChartStore store(data + "/charts.sqlite");
        QVERIFY(store.Open());
        QStringList names;
        for (const TChartRecord& chart : store.Charts()) {
            names.append(QString::fromStdString(chart.Name));
        }
        QCOMPARE(names, QStringList({"A", "B", "C"}));
    }
};

ORVANEL_TEST_MAIN(TestChartCollectionRights)
#include "test_chart_collection_rights.moc"
