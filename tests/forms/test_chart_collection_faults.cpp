// The collection's faults as the user meets them, each on a data folder of its
// own: a damaged file found at the first use is moved aside and the collection
// window says where; damaged indexes are rebuilt with every chart kept, and the
// window says so, or left exactly as they were for reading only when the user
// cancels their rebuild; a data folder that cannot be written is reported in the
// window and by the chart window's Save, and the rest of the program goes on.
// Each case runs in a child copy of this test, as the collection is opened once
// per program.

#include "CollectionTesting.h"

#include "support/ChartSamples.h"
#include "support/DamagedIndex.h"
#include "support/FileContents.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

void Write(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(bytes), bytes.size());
}

void OpenCollectionWindow() {
    QVERIFY(ActivateMainWindow());
    QTest::keyClick(FormZodiac, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(CollectionWindow() != nullptr && CollectionWindow()->isVisible());
    // The charts are read in steps after the window is shown.
    QTRY_VERIFY(!CollectionWindow()->Loading());
}

} // namespace

class TestChartCollectionFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(DataFolder().isValid());
        const QByteArray fault = qgetenv("ORVANEL_COLLECTION_FAULT");
        QVERIFY(QDir().mkpath(DataFolder().path()));
        if (fault == "damaged") {
            QVERIFY(QDir().mkpath(DataFolder().filePath("orvanel")));
            Write(DataFolder().filePath("orvanel/charts.sqlite"), QByteArray(4096, '\x5A'));
        } else if (fault.startsWith("indexes")) {
            const QString file = DataFolder().filePath("orvanel/charts.sqlite");
            // Names so long that the list's first rows already reach the damaged page.
            const QString name = fault == "indexes-at-first"
                                     ? "Chart %1 of a name as long as many a person's"
                                     : "Chart %1";
            {
                TChartStore store(file);
                QVERIFY(store.Open());
                std::vector<TChartRecord> charts;
                for (int i = 0; i < 2000; ++i) {
                    charts.push_back(SampleChart(name.arg(i), i));
                }
                QCOMPARE(store.Import(charts).Imported, 2000);
            }
            QVERIFY(DamageAnIndexPage(file, "charts_by_sort_name", 0));
        } else if (fault == "unwritable") {
            Write(DataFolder().filePath("orvanel"), "a file where the folder belongs");
        }
        QVERIFY(StartWithTemporaryData());
    }

    void aDamagedFileIsMovedAsideAndTheWindowSaysWhere() {
        if (qgetenv("ORVANEL_COLLECTION_FAULT") != "damaged") {
            QSKIP("runs in its own child copy (see runEachFaultInAFreshCopy)");
        }
        OpenCollectionWindow();
        static const QRegularExpression said(
            "^The chart collection could not be opened: file is not a database .+\\. It was "
            "moved to (.+/orvanel/charts-damaged-[-0-9]+\\.sqlite) and a new collection was "
            "started\\.$");
        const QRegularExpressionMatch match = said.match(ReportText());
        QVERIFY2(match.hasMatch(), qPrintable(ReportText()));
        QCOMPARE(QFile(match.captured(1)).size(), qint64{4096});
        QVERIFY(FakeDesktop().Messages().isEmpty());
        QCOMPARE(ChartsPart<QLabel>("LabelChartsCount")->text(), QString("0 charts"));
        // The new collection takes a chart from the chart window.
        ShowChartWindow();
        Retype(ChartPart<QLineEdit>("EditChartName"), "After");
        // A chart has no zone until one is given.
        ChartPart<QComboBox>("ComboBoxChartZone")->setCurrentIndex(0);
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QVERIFY(FakeDesktop().Messages().isEmpty());
        QCOMPARE(ListedNames(), QStringList{"After"});
    }

    void damagedIndexesAreRebuiltAndTheWindowSaysSo() {
        const QByteArray fault = qgetenv("ORVANEL_COLLECTION_FAULT");
        if (fault != "indexes" && fault != "indexes-at-first") {
            QSKIP("runs in its own child copy (see runEachFaultInAFreshCopy)");
        }
        OpenCollectionWindow();
        QTRY_VERIFY(!CollectionWindow()->Checking());
        QVERIFY2(ReportText().startsWith("The chart collection's indexes were damaged ("),
                 qPrintable(ReportText()));
        QVERIFY(ReportText().contains("every chart was kept in " +
                                      DataFolder().filePath("orvanel/charts.sqlite")));
        QCOMPARE(ChartsPart<QLabel>("LabelChartsCount")->text(), QString("2000 charts"));
        QCOMPARE(Collection().IntegrityCheck(), QString("ok"));
        // Checked, then copied in steps off the window's thread, in one progress box
        // that counts the charts copied.
        QCOMPARE(FakeDesktop().ProgressBoxes(), 1);
        QCOMPARE(FakeDesktop().ProgressLabels(),
                 QStringList({"Checking the chart collection ...",
                              "Rebuilding the chart collection's indexes ..."}));
        QCOMPARE(FakeDesktop().ProgressSteps().last(2), QList<int>({1000, 2000}));
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }

    void aCancelledRebuildLeavesTheFileAsItWasForReadingOnly() {
        if (qgetenv("ORVANEL_COLLECTION_FAULT") != "indexes-cancelled") {
            QSKIP("runs in its own child copy (see runEachFaultInAFreshCopy)");
        }
        const QString file = DataFolder().filePath("orvanel/charts.sqlite");
        const QByteArray damaged = FileContents(file);
        FakeDesktop().CancelProgressAt(1000);
        OpenCollectionWindow();
        QTRY_VERIFY(!CollectionWindow()->Checking());
        // The box counting the charts copied, stopped where Cancel was pressed.
        QCOMPARE(FakeDesktop().ProgressBoxes(), 1);
        QCOMPARE(FakeDesktop().ProgressLabels().back(),
                 QString("Rebuilding the chart collection's indexes ..."));
        QCOMPARE(FakeDesktop().ProgressMaximum(), 2000);
        QCOMPARE(FakeDesktop().ProgressSteps().back(), 1000);
        QCOMPARE(FileContents(file), damaged);
        QCOMPARE(QDir(DataFolder().filePath("orvanel")).entryList({"*rebuilt*", "*damaged*"}),
                 QStringList());
        const QString said =
            "The mending of the chart collection's damaged file was cancelled: " + file +
            " is as it was.";
        QVERIFY2(ReportText().startsWith(said), qPrintable(ReportText()));
        QCOMPARE(CollectionWindow()->windowTitle(), QString("Chart Collection (read-only)"));
        // Nothing is written into it: a save says why, and keeps the chart in the window.
        ShowChartWindow();
        Retype(ChartPart<QLineEdit>("EditChartName"), "Not written");
        ChartPart<QComboBox>("ComboBoxChartZone")->setCurrentIndex(0);
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QVERIFY2(FakeDesktop().LastMessageText().startsWith(said),
                 qPrintable(FakeDesktop().LastMessageText()));
        QVERIFY(ChartWindow()->Modified());
        QCOMPARE(FileContents(file), damaged);
    }

    void anUnwritableFolderIsReportedAndTheProgramGoesOn() {
        if (qgetenv("ORVANEL_COLLECTION_FAULT") != "unwritable") {
            QSKIP("runs in its own child copy (see runEachFaultInAFreshCopy)");
        }
        OpenCollectionWindow();
        const QString reason = "The chart collection could not be opened: the folder " +
                               DataFolder().filePath("orvanel") + " cannot be made (" +
                               DataFolder().filePath("orvanel/charts.sqlite") + ").";
        QCOMPARE(ReportText(), reason);
        QCOMPARE(ChartsPart<QLabel>("LabelChartsCount")->text(), QString("0 charts"));
        ShowChartWindow();
        Retype(ChartPart<QLineEdit>("EditChartName"), "Not lost");
        // A chart has no zone until one is given.
        ChartPart<QComboBox>("ComboBoxChartZone")->setCurrentIndex(0);
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QCOMPARE(FakeDesktop().LastMessageText(), reason);
        QCOMPARE(ChartPart<QLineEdit>("EditChartName")->text(), QString("Not lost"));
        QVERIFY(ChartWindow()->Modified());
        // Everything else works as before.
        QVERIFY(!ListWith(TListingInput()).isEmpty());
    }

    void runEachFaultInAFreshCopy_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("damaged file") << "damaged";
        QTest::newRow("unwritable folder") << "unwritable";
        QTest::newRow("damaged indexes") << "indexes";
        QTest::newRow("damaged indexes met at the first rows") << "indexes-at-first";
        QTest::newRow("damaged indexes, rebuild cancelled") << "indexes-cancelled";
    }
    void runEachFaultInAFreshCopy() {
        if (!qEnvironmentVariableIsEmpty("ORVANEL_COLLECTION_FAULT")) {
            QSKIP("this is the child copy");
        }
        QFETCH(QString, fault);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVANEL_COLLECTION_FAULT", fault);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("Totals: ") && !output.contains("FAIL!"), output.constData());
    }
};

ORVANEL_TEST_MAIN(TestChartCollectionFaults)
#include "test_chart_collection_faults.moc"
