// The collection on a real SQLite file in a temporary folder: saved charts come
// back equal after reopening, hostile texts verbatim; the first schema migrates;
// damaged files are moved aside under a dated name and a new collection begins; a
// folder that cannot be written leaves the store closed with the reason; imports
// skip charts already stored and roll back whole on cancel.

#include "FirstSchema.h"
#include "StoreTesting.h"

#include "collection/ChartSchema.h"
#include "collection/ChartStore.h"
#include "support/ChartSamples.h"
#include "support/FileContents.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <unistd.h>

namespace {

void Write(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestChartStore : public TStoreTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(RenewFolder()); }

    void defaultFileIsInTheDataFolder() {
        qputenv("XDG_DATA_HOME", FFolder->path().toUtf8());
        QCOMPARE(DefaultCollectionFile(), FFolder->path() + "/orvanel/charts.sqlite");
        // Nothing is made before the first open.
        QVERIFY(!QFile::exists(DefaultCollectionFile()));
        TChartStore unopened(DefaultCollectionFile());
        QVERIFY(!QFile::exists(DefaultCollectionFile()));
    }

    void savedChartsComeBackEqualAfterReopening_data() {
        QTest::addColumn<QString>("text");
        const QStringList texts = HostileTexts();
        for (int i = 0; i < texts.size(); ++i) {
            QTest::addRow("hostile %d (%lld characters)", i,
                          static_cast<long long>(texts[i].size()))
                << texts[i];
        }
    }
    void savedChartsComeBackEqualAfterReopening() {
        QFETCH(QString, text);
        TChartRecord chart = SampleChart(text, 4000);
        chart.Place = (text + ", " + text).toStdString();
        chart.Notes = text.toStdString() + "\n" + text.toStdString();
        chart.Source = text.toStdString();
        chart.Zone = "UTC-00:11:55";
        chart.Zodiac = "Sidereal Lahiri";
        chart.Lot = "Spirit";
        chart.TimeOfDay = 0.1 + 1e-12;
        {
            auto store = Opened();
            QVERIFY(store->IsOpen());
            store->Save(chart);
            QVERIFY(chart.Id > 0);
            QVERIFY(chart.CreatedMs > 0);
            QCOMPARE(chart.ChangedMs, chart.CreatedMs);
        }
        auto store = Opened();
        const TChartRecord back = store->Load(chart.Id);
        QVERIFY(back == chart);
        QCOMPARE(QString::fromStdString(back.Name), text);
        const std::vector<TChartRow> rows = store->Rows();
        QCOMPARE(rows.size(), size_t{1});
        QCOMPARE(rows[0].Name, text);
        QCOMPARE(store->IntegrityCheck(), QString("ok"));
    }

    void aSecondSaveChangesTheSameChart() {
        auto store = Opened();
        TChartRecord chart = SampleChart("Doe, Jane");
        store->Save(chart);
        const TChartRecord first = chart;
        QTest::qWait(5);
        chart.Notes = "Changed";
        store->Save(chart);
        QCOMPARE(chart.Id, first.Id);
        QCOMPARE(chart.CreatedMs, first.CreatedMs);
        QVERIFY(chart.ChangedMs > first.ChangedMs);
        QCOMPARE(store->Count(), 1);
        QCOMPARE(store->Load(chart.Id).Notes, std::string("Changed"));
        // Deleted meanwhile (by another copy): the next save stores it anew.
        store->Delete({chart.Id});
        store->Save(chart);
        QCOMPARE(store->Count(), 1);
        QCOMPARE(store->Load(chart.Id).Notes, std::string("Changed"));
    }

    void theFirstSchemaMigratesWithItsCharts() {
        QVERIFY(QDir().mkpath(QFileInfo(FFile).path()));
        WriteFirstSchema(FFile);
        auto store = Opened();
        QVERIFY(store->IsOpen());
        QCOMPARE(store->SchemaVersion(), CurrentSchemaVersion);
        const TChartRecord old = store->Load(7);
        QCOMPARE(old.Sex, TChartSex::Unknown);
        QCOMPARE(old.Name, std::string("M\u00FCller, J\u00FCrgen"));
        QCOMPARE(old.Zone, std::string("Europe/Berlin"));
        QCOMPARE(old.Lot, std::string("Spirit"));
        QCOMPARE(old.CreatedMs, qint64{1});
        const std::vector<TChartRow> rows = store->Rows();
        QCOMPARE(rows.size(), size_t{2});
        // Sorted and found by the words the migration folded.
        QCOMPARE(rows[0].SortName, QString("muller, jurgen"));
        QVERIFY(rows[0].Words.find("koln") != std::string::npos);
        QVERIFY(rows[0].Words.find("old notes") != std::string::npos);
        QCOMPARE(store->IntegrityCheck(), QString("ok"));
    }

    void aNewerSchemaIsLeftAlone() {
        QVERIFY(QDir().mkpath(QFileInfo(FFile).path()));
        {
            auto store = Opened();
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "newer");
            raw.setDatabaseName(FFile);
            QVERIFY(raw.open());
            QVERIFY(QSqlQuery(raw).exec("PRAGMA user_version = 99"));
            raw.close();
        }
        QSqlDatabase::removeDatabase("newer");
        auto store = Opened();
        QVERIFY(!store->IsOpen());
        QVERIFY2(store->Message().contains("newer version"), qPrintable(store->Message()));
        QVERIFY(QFile::exists(FFile));
    }

    void aDamagedFileIsMovedAsideAndANewCollectionBegins_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("random bytes") << "random";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("a text file") << "text";
        QTest::newRow("a page overwritten") << "overwritten";
    }
    void aDamagedFileIsMovedAsideAndANewCollectionBegins() {
        QFETCH(QString, damage);
        QVERIFY(QDir().mkpath(QFileInfo(FFile).path()));
        if (damage == "random") {
            QByteArray bytes;
            for (int i = 0; i < 8192; ++i) {
                bytes.append(static_cast<char>(QRandomGenerator::global()->bounded(256)));
            }
            Write(FFile, bytes);
        } else if (damage == "text") {
            Write(FFile, "These are my charts:\nJane, 1.1.1990\n");
        } else {
            {
                auto store = Opened();
                for (int i = 0; i < 400; ++i) {
                    TChartRecord chart = SampleChart(QString("Chart %1").arg(i), i);
                    chart.Notes = std::string(2000, 'x');
                    store->Import({chart});
                }
            }
            QFile file(FFile);
            if (damage == "truncated") {
                QVERIFY(file.resize(file.size() / 2));
            } else {
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.seek(file.size() / 2));
                file.write(QByteArray(4096, '\x7F'));
            }
        }
        const QByteArray damaged = FileContents(FFile);
        // Opened, and read whole as the collection window does at its first showing.
        auto store = Opened();
        QVERIFY2(store->IsOpen(), qPrintable(store->Message()));
        store->CheckSound();
        static const QRegularExpression said(
            "^The chart collection could not be opened: (.+)\\. It was moved to "
            "(.+/charts-damaged-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.sqlite) and a new collection "
            "was started\\.$");
        const QRegularExpressionMatch match = said.match(store->Message());
        QVERIFY2(match.hasMatch(), qPrintable(store->Message()));
        QCOMPARE(FileContents(match.captured(2)), damaged);
        QCOMPARE(store->Count(), 0);
        TChartRecord chart = SampleChart("After");
        store->Save(chart);
        QCOMPARE(store->IntegrityCheck(), QString("ok"));
        // The next start finds the new collection sound, and says nothing.
        store.reset();
        store = Opened();
        QVERIFY(store->Message().isEmpty());
        QCOMPARE(store->Count(), 1);
    }

    void aFolderThatCannotBeWrittenLeavesTheStoreClosedWithTheReason_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("a file where the folder belongs") << false;
        QTest::newRow("a read-only folder") << true;
    }
    void aFolderThatCannotBeWrittenLeavesTheStoreClosedWithTheReason() {
        QFETCH(bool, readOnlyFolder);
        const QString folder = QFileInfo(FFile).path();
        if (readOnlyFolder) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            if (access(folder.toLocal8Bit().constData(), W_OK) == 0) {
                QFile::setPermissions(folder,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("This user writes into read-only folders (root): the other row covers it");
            }
        } else {
            Write(folder, "in the way");
        }
        auto store = Opened();
        QVERIFY(!store->IsOpen());
        QVERIFY2(store->Message().startsWith("The chart collection could not be opened: "),
                 qPrintable(store->Message()));
        QVERIFY(store->Message().contains(FFile));
        TChartRecord chart = SampleChart("Kept in the window");
        QVERIFY_THROWS_EXCEPTION(EChartStoreError, store->Save(chart));
        QCOMPARE(chart.Id, int64_t{0});
        if (readOnlyFolder) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    void importsSkipChartsAlreadyStoredAndRollBackWholeOnCancel() {
        auto store = Opened();
        TChartRecord saved = SampleChart("Doe, Jane", 10);
        store->Save(saved);
        std::vector<TChartRecord> charts;
        for (int i = 0; i < 1000; ++i) {
            charts.push_back(SampleChart(QString("Chart %1").arg(i), i));
        }
        // The saved chart again, a second off, and once more within the file itself.
        TChartRecord again = saved;
        again.JulianDayUT += 0.9 / 86400.0;
        charts.push_back(again);
        charts.push_back(charts[5]);
        TChartRecord moved = saved;
        moved.JulianDayUT += 2.0 / 86400.0;
        charts.push_back(moved);
        int asked = 0;
        const TImportCounts cancelled = store->Import(charts, [&](int done) {
            ++asked;
            return done < 500;
        });
        QVERIFY(cancelled.Cancelled);
        QVERIFY(asked >= 2);
        QCOMPARE(store->Count(), 1);
        const TImportCounts counts = store->Import(charts);
        QVERIFY(!counts.Cancelled);
        QCOMPARE(counts.Imported, 1001);
        QCOMPARE(counts.AlreadyStored, 2);
        QCOMPARE(store->Count(), 1002);
        const TImportCounts twice = store->Import(charts);
        QCOMPARE(twice.Imported, 0);
        QCOMPARE(twice.AlreadyStored, 1003);
    }
};

QTEST_GUILESS_MAIN(TestChartStore)
#include "test_chart_store.moc"
