// The collection shared by real running copies: two child processes saving into
// one file at once both succeed, and a child killed (SIGKILL) in the middle of a
// long import or of a run of saves leaves a sound file that holds every chart it
// had committed, and nothing of the import it did not finish.

#include "collection/ChartStore.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// A running helper and the ids it said it had saved.
class THelper {
public:
    explicit THelper(const QStringList& arguments) {
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(CHART_STORE_HELPER, arguments);
    }
    ~THelper() {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }
    THelper(const THelper&) = delete;
    THelper& operator=(const THelper&) = delete;

    // Reads its lines until one begins with prefix and carries at least value.
    bool WaitFor(const QByteArray& prefix, long long value, int timeoutMs = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            while (FProcess.canReadLine()) {
                const QList<QByteArray> words = FProcess.readLine().trimmed().split(' ');
                const long long number = words.value(1).toLongLong();
                if (words.value(0) == "saved") {
                    FSaved.insert(number);
                }
                if (words.value(0) == prefix && number >= value) {
                    return true;
                }
            }
            if (!FProcess.waitForReadyRead(1000) && FProcess.state() == QProcess::NotRunning) {
                return false;
            }
        }
        return false;
    }
    void Kill() {
        FProcess.kill();
        FProcess.waitForFinished();
        // What it wrote before it died still counts.
        while (FProcess.canReadLine()) {
            const QList<QByteArray> words = FProcess.readLine().trimmed().split(' ');
            if (words.value(0) == "saved") {
                FSaved.insert(words.value(1).toLongLong());
            }
        }
    }
    bool FinishedWell() {
        return FProcess.waitForFinished(120000) && FProcess.exitStatus() == QProcess::NormalExit &&
               FProcess.exitCode() == 0;
    }
    const QSet<long long>& Saved() const { return FSaved; }

private:
    QProcess FProcess;
    QSet<long long> FSaved;
};

QSet<long long> StoredIds(TChartStore& store) {
    QSet<long long> ids;
    for (const TChartRow& row : store.Rows()) {
        ids.insert(row.Id);
    }
    return ids;
}

} // namespace

class TestChartStoreProcesses : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> FFolder;
    QString FFile;

private slots:
    void init() {
        FFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(FFolder->isValid());
        FFile = FFolder->filePath("orvanel/charts.sqlite");
    }

    void twoRunningCopiesSaveAtOnce() {
        THelper first({"save", FFile, "300", "first"});
        THelper second({"save", FFile, "300", "second"});
        QVERIFY(first.FinishedWell());
        QVERIFY(second.FinishedWell());
        TChartStore store(FFile);
        QVERIFY(store.Open());
        QCOMPARE(store.Count(), 600);
        QSet<QString> names;
        for (const TChartRow& row : store.Rows()) {
            names.insert(row.Name);
        }
        for (int i = 0; i < 300; ++i) {
            QVERIFY(names.contains(QString("first %1").arg(i)));
            QVERIFY(names.contains(QString("second %1").arg(i)));
        }
        QCOMPARE(store.IntegrityCheck(), QString("ok"));
    }

    void killedDuringALongImportKeepsEveryCommittedChart() {
        THelper helper({"import", FFile, "20", "300000"});
        QVERIFY(helper.WaitFor("importing", 5000));
        helper.Kill();
        QCOMPARE(helper.Saved().size(), 20);
        TChartStore store(FFile);
        QVERIFY2(store.Open(), qPrintable(store.Message()));
        QVERIFY(store.Message().isEmpty());
        QCOMPARE(store.IntegrityCheck(), QString("ok"));
        // Every saved chart, and nothing of the import that did not end.
        QCOMPARE(StoredIds(store), helper.Saved());
    }

    void killedWhileSavingKeepsEveryChartItSaid() {
        THelper helper({"save", FFile, "0", "endless"});
        QVERIFY(helper.WaitFor("saved", 0));
        QVERIFY(helper.WaitFor("saved", helper.Saved().values().first() + 100));
        helper.Kill();
        TChartStore store(FFile);
        QVERIFY2(store.Open(), qPrintable(store.Message()));
        QCOMPARE(store.IntegrityCheck(), QString("ok"));
        const QSet<long long> stored = StoredIds(store);
        QVERIFY(stored.contains(helper.Saved()));
        // At most the one commit it had no time to report.
        QVERIFY(stored.size() - helper.Saved().size() <= 1);
    }
};

QTEST_GUILESS_MAIN(TestChartStoreProcesses)
#include "test_chart_store_processes.moc"
