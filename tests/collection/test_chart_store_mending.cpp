// The mending of a file with a damaged index through a runner that runs it on a
// thread of its own, as the program's windows do, and stops it as Cancel does:
// stopped while the file is checked or while its charts are copied, the file stays
// byte for byte as it was with no copy left beside it, the store refuses every
// change with the reason and meets the damage again without mending it, and the
// next opening mends it keeping every chart; let run, it says the checking before
// the count of charts copied, which reaches every chart.

#include "StoreTesting.h"

#include "collection/ChartStore.h"
#include "support/DamagedIndex.h"
#include "support/FileContents.h"

#include <QDir>
#include <QThread>
#include <QtTest>
#include <memory>
#include <utility>

namespace {

constexpr int Charts = 3000;

// Runs the work on a new thread and answers its questions there; no once done
// reaches stopAt (-1: never). The questions asked are kept.
class TThreadRunner {
public:
    explicit TThreadRunner(int stopAt) : FStopAt(stopAt) {}
    TStepWorkRunner Runner() {
        return [this](const TStepWork& work) {
            ++FRuns;
            const std::unique_ptr<QThread> thread(QThread::create([&] {
                work([this](int done, int total) {
                    FAsked.emplace_back(done, total);
                    return FStopAt < 0 || done < FStopAt;
                });
            }));
            thread->start();
            thread->wait();
        };
    }
    int Runs() const { return FRuns; }
    const std::vector<std::pair<int, int>>& Asked() const { return FAsked; }

private:
    int FStopAt;
    int FRuns = 0;
    std::vector<std::pair<int, int>> FAsked;
};

} // namespace

class TestChartStoreMending : public TStoreTest {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(RenewFolder());
        auto store = Opened();
        store->Import(SomeCharts(Charts));
        FBefore = Stored(*store);
        store.reset();
        QVERIFY(DamageAnIndexPage(FFile, "charts_by_sort_name", 0));
    }

    void aMendingLetRunCountsEveryChartCopiedAfterTheCheck() {
        TThreadRunner runner(-1);
        auto store = Opened();
        store->SetMendingRunner(runner.Runner());
        QVERIFY(!store->CheckSound());
        QVERIFY2(store->Message().startsWith("The chart collection's indexes were damaged"),
                 qPrintable(store->Message()));
        QCOMPARE(Stored(*store), FBefore);
        const auto& asked = runner.Asked();
        QVERIFY(!asked.empty());
        QCOMPARE(asked.front(), std::make_pair(0, 0));
        QCOMPARE(asked.back(), std::make_pair(Charts, Charts));
        QVERIFY(std::is_sorted(asked.begin(), asked.end()));
    }

    void aStoppedMendingLeavesTheFileAsItWasForReadingOnly_data() {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("lastTotal");
        QTest::newRow("stopped while the file is checked") << 0 << 0;
        QTest::newRow("stopped among the charts copied") << 1000 << Charts;
    }
    void aStoppedMendingLeavesTheFileAsItWasForReadingOnly() {
        QFETCH(int, stopAt);
        QFETCH(int, lastTotal);
        const QByteArray damaged = FileContents(FFile);
        TThreadRunner runner(stopAt);
        auto store = Opened();
        store->SetMendingRunner(runner.Runner());
        const QString said = "The mending of the chart collection's damaged file was "
                             "cancelled: " +
                             FFile + " is as it was.";
        const auto failsSayingSo = [&](const auto& step) {
            try {
                step();
                QFAIL("the step did not fail");
            } catch (const EChartStoreError& error) {
                const QString message = QString::fromStdString(error.Message());
                QVERIFY2(message.startsWith(said), qPrintable(message));
            }
        };
        failsSayingSo([&] { store->CheckSound(); });
        QCOMPARE(runner.Asked().back(), std::make_pair(stopAt, lastTotal));
        QCOMPARE(FileContents(FFile), damaged);
        QCOMPARE(QDir(FFolder->filePath("orvanel")).entryList({"*rebuilt*", "*damaged*"}),
                 QStringList());
        QVERIFY(store->ReadOnly());
        // A chart is still read by its id, past the damaged index.
        QCOMPARE(store->Load(1).Id, int64_t{1});
        TChartRecord chart = SampleChart("Not written");
        failsSayingSo([&] { store->Save(chart); });
        failsSayingSo([&] { store->Delete({1}); });
        // Met again, the damage is not mended again in this run.
        failsSayingSo([&] { store->CheckSound(); });
        QCOMPARE(runner.Runs(), 1);
        QCOMPARE(FileContents(FFile), damaged);
        // The next opening mends it.
        store.reset();
        store = Opened();
        QVERIFY(!store->CheckSound());
        QVERIFY(!store->ReadOnly());
        QCOMPARE(Stored(*store), FBefore);
        QCOMPARE(store->IntegrityCheck(), QString("ok"));
    }

private:
    QStringList FBefore;
};

QTEST_GUILESS_MAIN(TestChartStoreMending)
#include "test_chart_store_mending.moc"
