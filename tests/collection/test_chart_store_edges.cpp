// The collection on a real SQLite file at its edges: a page of the list is an
// index seek and the pages read every chart once, in order; a file of the second
// schema migrates with its charts equal, or is refused with the reason when the
// user may not write to it; damaged indexes are rebuilt and every chart
// kept (a damaged table is moved aside: test_chart_store); a full disk, a file or
// folder the user may not write and a file they may not read are said in the
// program's words, with the file, and change nothing.

#include "FirstSchema.h"
#include "StoreTesting.h"

#include "collection/ChartRowReader.h"
#include "collection/ChartSchema.h"
#include "collection/ChartStore.h"
#include "collection/ChartsModel.h"
#include "support/ChartSamples.h"
#include "support/DamagedIndex.h"
#include "support/FileContents.h"
#include "support/WithoutRights.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Runs work on a connection of the test's own to file.
template <class TWork> void OnOwnConnection(const QString& file, TWork work) {
    {
        // The connection and its copies live in this inner block so that they are gone before
        // removeDatabase runs. Qt needs that: a connection removed while a QSqlDatabase or
        // QSqlQuery still refers to it leaves that object unusable and gives a warning.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "own");
        database.setDatabaseName(file);
        QVERIFY(database.open());
        work(database);
        database.close();
    }
    // Each call uses the same name, "own", so it is freed here for the next call.
    QSqlDatabase::removeDatabase("own");
}

// The store's own connection, found by its file.
QSqlDatabase ConnectionOf(const QString& file) {
    // The store's connection name is not known here, so the connections are matched by the file
    // they were given. Passing false looks at each one without opening it.
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.databaseName() == file) {
            return database;
        }
    }
    // An invalid connection means that none has this file; the caller checks isValid() before
    // using it.
    return {};
}

// The environment variable that hands the file's path to the child copy. When it is empty,
// childWithoutRights skips itself, as it does in an ordinary run of all the tests.
constexpr const char* ReadOnlyChild = "ORVANEL_READ_ONLY_COLLECTION";

// The charts of the second schema's file as they were stored (below), in the
// list's order, their sex unknown.
std::vector<TChartRecord> SecondSchemaCharts() {
    // The order is by sort name, not by id: "doe, jane" (id 8) comes before "muller, jurgen" (id
    // 3). The second chart has values that a careless migration would spoil: a negative year, a
    // zone with seconds, letters beyond ASCII and a line break in the notes.
    return {{8,    "Doe, Jane", TChartSex::Unknown, 1990,       2,
             1,    0.5,         "Europe/London",    "51N30",    "0W07",
             51.5, -0.1166,     "London",           "Tropical", "Fortune",
             "",   "",          2447923.5,          1,          2},
            {3,
             "M\u00FCller, J\u00FCrgen",
             TChartSex::Unknown,
             -44,
             3,
             15,
             0.4375,
             "UTC-00:11:55",
             "50 56 N",
             "6 57 E",
             50.9333,
             6.95,
             "K\u00F6ln, Germany",
             "Sidereal Lahiri",
             "Spirit",
             "Line one\nline two",
             "Rodden AA",
             1705055.396,
             1600000000000,
             1700000000000}};
}

// The second schema as the program wrote it (version 2, before the charts' sex),
// with two charts filled by hand.
void WriteSecondSchema(const QString& file) {
    // SQLite creates a missing file but not a missing folder, so the folder is made first.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    OnOwnConnection(file, [](QSqlDatabase& database) {
        QSqlQuery query(database);
        // The order matters. The two ALTER statements put sort_name and words after the first 19
        // columns, and the INSERT statements name no columns, so their 21 values must follow
        // exactly that order. WAL mode is kept in the file itself, so whoever opens it later meets
        // a WAL file. The version is set last, once everything it stands for is there.
        for (const char* sql :
             {"PRAGMA journal_mode = WAL",
              "CREATE TABLE charts (id INTEGER PRIMARY KEY, name TEXT NOT NULL, year "
              "INTEGER NOT NULL, month INTEGER NOT NULL, day INTEGER NOT NULL, "
              "time_of_day REAL NOT NULL, zone TEXT NOT NULL, latitude_text TEXT NOT "
              "NULL, longitude_text TEXT NOT NULL, latitude REAL NOT NULL, longitude REAL "
              "NOT NULL, place TEXT NOT NULL, zodiac TEXT NOT NULL, lot TEXT NOT NULL, "
              "notes TEXT NOT NULL, source TEXT NOT NULL, julian_day_ut REAL NOT NULL, "
              "created_ms INTEGER NOT NULL, changed_ms INTEGER NOT NULL)",
              "ALTER TABLE charts ADD COLUMN sort_name TEXT NOT NULL DEFAULT ''",
              "ALTER TABLE charts ADD COLUMN words TEXT NOT NULL DEFAULT ''",
              "CREATE INDEX charts_by_sort_name ON charts (sort_name)",
              "CREATE INDEX charts_by_name_place ON charts (name, place)",
              "INSERT INTO charts VALUES (3, 'M\u00FCller, J\u00FCrgen', -44, 3, 15, "
              "0.4375, 'UTC-00:11:55', '50 56 N', '6 57 E', 50.9333, 6.95, "
              "'K\u00F6ln, Germany', 'Sidereal Lahiri', 'Spirit', 'Line one\nline two', "
              "'Rodden AA', 1705055.396, 1600000000000, 1700000000000, "
              "'muller, jurgen', 'muller, jurgen\nkoln, germany\nline one\nline two')",
              "INSERT INTO charts VALUES (8, 'Doe, Jane', 1990, 2, 1, 0.5, "
              "'Europe/London', '51N30', '0W07', 51.5, -0.1166, 'London', 'Tropical', "
              "'Fortune', '', '', 2447923.5, 1, 2, 'doe, jane', 'doe, jane\nlondon\n')",
              "PRAGMA user_version = 2"}) {
            QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
        }
    });
}

} // namespace

class TestChartStoreEdges : public TStoreTest {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and before each data row, so damage or changed rights
    // from one row do not reach the next.
    void init() { QVERIFY(RenewFolder()); }

    void aPageOfTheListIsASeekInTheIndexAndThePagesReadEveryChartInOrder() {
        {
            auto store = Opened();
            store->Import(SomeCharts(500));
        }
        OnOwnConnection(FFile, [](QSqlDatabase& database) {
            QSqlQuery plan(database);
            // This explains the store's own statement, not a copy of it, so a change to
            // PagedRowsSql is checked here too. The bound values are the sort name and id to start
            // after, then the page's size.
            QVERIFY(plan.prepare(QString("EXPLAIN QUERY PLAN ") + PagedRowsSql));
            plan.addBindValue("chart 2");
            plan.addBindValue(17);
            plan.addBindValue(100);
            QVERIFY2(plan.exec(), qPrintable(plan.lastError().text()));
            QStringList steps;
            while (plan.next()) {
                steps.append(plan.value(3).toString());
            }
            // Column 3 of the plan is the step's description. A walk through the whole table would
            // begin with SCAN, and a separate sort would add a second step for a temporary B-tree,
            // so one SEARCH step rules out both.
            QVERIFY2(steps.size() == 1 && steps[0].startsWith("SEARCH charts USING INDEX"),
                     qPrintable(steps.join("; ")));
        });
        auto store = Opened();
        const std::vector<TChartRow> whole = store->Rows();
        TChartRowBlock paged;
        std::string name;
        // An empty name with FirstId is the place before the first chart, so the first page starts
        // at the head of the list.
        int64_t id = TChartCollection::FirstId;
        // Each call appends to the same block and returns how many rows it added. With 500 charts
        // and pages of 7 there are 71 full pages (497), one of 3, then a call that returns 0 and
        // ends the loop. The id goes along with the name so that charts with equal sort names are
        // neither skipped nor read twice.
        while (store->AppendRowsAfter(paged, name, id, 7) > 0) {
            name = paged.SortName(paged.Rows.back());
            id = paged.Rows.back().Id;
        }
        // The sizes are compared first because the loop below uses one index for all three lists.
        QCOMPARE(paged.Rows.size(), whole.size());
        const TChartRowBlock expected = BlockOf(whole);
        for (size_t i = 0; i < whole.size(); ++i) {
            const TChartRowBlock::TRow& row = paged.Rows[i];
            const TChartRowBlock::TRow& wanted = expected.Rows[i];
            QCOMPARE(row.Id, whole[i].Id);
            QCOMPARE(QString::fromStdString(std::string(paged.Name(row))), whole[i].Name);
            // The texts are compared through each block's own accessors, called by member pointer,
            // so the two blocks may lay out their storage differently and still be equal.
            for (const auto text :
                 {&TChartRowBlock::Place, &TChartRowBlock::PlaceKey, &TChartRowBlock::Zone,
                  &TChartRowBlock::SortName, &TChartRowBlock::Words}) {
                QCOMPARE(std::string((paged.*text)(row)), std::string((expected.*text)(wanted)));
            }
        }
        TChartRowBlock last;
        // The last rows come in list order, not reversed: of 500 charts, the front one is at index
        // 497 and the back one at 499.
        store->AppendLastRows(last, 3);
        QCOMPARE(last.Rows.size(), size_t{3});
        QCOMPARE(last.Rows.back().Id, whole.back().Id);
        QCOMPARE(last.Rows.front().Id, whole[whole.size() - 3].Id);
    }

    // A file of the second schema migrates: every field reads as it was stored, and
    // the sex of each chart is unknown.
    void aFileOfTheSecondSchemaMigratesWithItsChartsEqual() {
        WriteSecondSchema(FFile);
        auto store = Opened();
        QVERIFY(store->IsOpen());
        QVERIFY(!store->ReadOnly());
        QVERIFY(store->CheckSound());
        QCOMPARE(store->SchemaVersion(), CurrentSchemaVersion);
        QStringList expected;
        for (const TChartRecord& chart : SecondSchemaCharts()) {
            expected.append(ChartText(chart));
        }
        QCOMPARE(Stored(*store), expected);
        TChartRowBlock rows;
        store->AppendRowsAfter(rows, {}, TChartCollection::FirstId, 10);
        QCOMPARE(rows.Rows.size(), size_t{2});
        // Id 8 comes first although 3 is smaller, which shows that the paged reading follows the
        // migrated sort names.
        QCOMPARE(rows.Rows[0].Id, int64_t{8});
        QCOMPARE(rows.SortName(rows.Rows[1]), std::string_view("muller, jurgen"));
        QCOMPARE(rows.Zone(rows.Rows[1]), std::string_view("UTC-00:11:55"));
        QCOMPARE(store->IntegrityCheck(), QString("ok"));
    }

    void damagedIndexesAreRebuiltAndEveryChartIsKept_data() {
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("offset");
        // The offset counts bytes within the damaged page. In SQLite's format byte 0 gives the
        // kind of page; on a leaf page the header takes 8 bytes, so byte 9 lies in the list of
        // cell places.
        QTest::newRow("the name index, a page's kind") << "charts_by_sort_name" << 0;
        QTest::newRow("the name and place index, a cell's place") << "charts_by_name_place" << 9;
    }
    void damagedIndexesAreRebuiltAndEveryChartIsKept() {
        QFETCH(QString, index);
        QFETCH(int, offset);
        QStringList before;
        {
            // The block closes the store before its bytes are changed on disk, so no open
            // connection holds pages from before the damage.
            auto store = Opened();
            store->Import(SomeCharts(3000));
            before = Stored(*store);
        }
        QVERIFY(DamageAnIndexPage(FFile, index, offset));
        // Taken after the damage and before the store opens, to prove below that the copy set
        // aside is the damaged file byte for byte.
        const QByteArray damaged = FileContents(FFile);
        auto store = Opened();
        QVERIFY(store->IsOpen());
        // False means that damage was found, not that the store is unusable: by the time this
        // returns, the indexes are rebuilt and the charts can be read.
        QVERIFY(!store->CheckSound());
        // The captures are the reason, which may vary and is not checked, the collection's path
        // and the path of the kept copy.
        static const QRegularExpression said(
            "^The chart collection's indexes were damaged \\((.+)\\) and have been rebuilt; "
            "every chart was kept in (.+)\\. The damaged file was kept as "
            "(.+/charts-damaged-[-0-9]+\\.sqlite)\\.$");
        const QRegularExpressionMatch match = said.match(store->Message());
        QVERIFY2(match.hasMatch(), qPrintable(store->Message()));
        QCOMPARE(match.captured(2), FFile);
        QCOMPARE(FileContents(match.captured(3)), damaged);
        QCOMPARE(store->IntegrityCheck(), QString("ok"));
        QCOMPARE(Stored(*store), before);
        // The rebuilt file is the collection from now on: it saves, and reopens sound.
        TChartRecord chart = SampleChart("After");
        store->Save(chart);
        // Without this reset the old store would still be open while the new one opens, because
        // the right side of the assignment runs first.
        store.reset();
        store = Opened();
        QVERIFY(store->CheckSound());
        QCOMPARE(store->Count(), 3001);
    }

    void aFullDiskIsSaidAndChangesNothing() {
        auto store = Opened();
        store->Import(SomeCharts(20));
        const QStringList before = Stored(*store);
        // No page more than it has: as a disk with no room left.
        QSqlDatabase connection = ConnectionOf(FFile);
        QVERIFY(connection.isValid());
        QSqlQuery query(connection);
        QVERIFY(query.exec("PRAGMA page_count") && query.next());
        const int pages = query.value(0).toInt();
        // SQLite keeps this limit for the connection and not in the file, so it has to be set on
        // the store's own connection; set on another, it would not stop the store.
        QVERIFY(query.exec(QString("PRAGMA max_page_count = %1").arg(pages)));
        std::vector<TChartRecord> more = SomeCharts(2000);
        const QString full = "The chart collection is full: the disk has no room left. Make "
                             "room on the disk that holds " +
                             FFile + " and try again; the change was not stored.";
        TChartRecord big = SampleChart("Big");
        // Pages already in the file may have some free space, so a small chart might still fit.
        // These notes need about 49 pages of SQLite's usual 4096 bytes, which forces the file to
        // grow.
        big.Notes = std::string(200000, 'n');
        for (const bool importing : {true, false}) {
            try {
                if (importing) {
                    store->Import(more);
                } else {
                    store->Save(big);
                }
                QFAIL(importing ? "the import did not fail" : "the save did not fail");
            } catch (const EChartStoreError& error) {
                QCOMPARE(QString::fromStdString(error.Message()), full);
            }
        }
        // A failed save must leave the id at 0; a chart carrying an id would look like one already
        // stored.
        QCOMPARE(big.Id, int64_t{0});
        QCOMPARE(Stored(*store), before);
        QCOMPARE(store->IntegrityCheck(), QString("ok"));
    }

    // As a user without rights to the file or its folder: as root, a child copy of
    // this test run as the user nobody.
    void aFileTheUserMayNotWriteOrReadIsSaidSo_data() {
        QTest::addColumn<QString>("rights");
        QTest::newRow("a read-only folder") << "folder";
        QTest::newRow("a read-only file") << "file";
        QTest::newRow("a file the user may not read") << "unreadable";
        QTest::newRow("a read-only file of the second schema") << "second";
        QTest::newRow("a read-only file of the first schema") << "first";
    }
    void aFileTheUserMayNotWriteOrReadIsSaidSo() {
        QFETCH(QString, rights);
        // The old schemas are written directly, since opening them through the store here, with
        // full rights, would bring them up to date before the check.
        if (rights == "second") {
            WriteSecondSchema(FFile);
        } else if (rights == "first") {
            QVERIFY(QDir().mkpath(QFileInfo(FFile).path()));
            WriteFirstSchema(FFile);
        } else {
            auto store = Opened();
            store->Import(SomeCharts(5));
        }
        const QString folder = QFileInfo(FFile).path();
        const QByteArray before = FileContents(FFile);
        // Execute rights on a folder are what let a user reach the files inside it, so group and
        // others keep them.
        const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                       QFile::ExeOther;
        // Root's files are only read by nobody; another user's are made read-only.
        QVERIFY(QFile::setPermissions(FFolder->path(), all));
        // Only the "folder" row takes away writing to the folder. The others let everyone write
        // there, so that the file's own rights are what stops the child.
        QVERIFY(QFile::setPermissions(folder, rights == "folder"
                                                  ? all & ~QFile::WriteOwner
                                                  : all | QFile::WriteOther | QFile::WriteGroup));
        // The "folder" row gets a read-only file as well; "unreadable" has no rights left at all.
        QVERIFY(QFile::setPermissions(FFile, rights == "unreadable"
                                                 ? QFile::Permissions{}
                                                 : QFile::ReadOwner | QFile::ReadGroup |
                                                       QFile::ReadOther));
        if (!CanStartWithoutRights()) {
            QSKIP("Run as root, and setpriv is missing to run the check as another user");
        }
        QProcess child;
        StartTestWithoutRights(child, "childWithoutRights",
                               {{ReadOnlyChild, FFile}, {"ORVANEL_RIGHTS", rights}});
        QVERIFY(child.waitForFinished(60000));
        // The rights come back before the file is read again below, which an ordinary user could
        // not do in the "unreadable" row.
        QFile::setPermissions(folder, all);
        QFile::setPermissions(FFile, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray output = child.readAll();
        // The three passes are initTestCase, childWithoutRights and cleanupTestCase. The exit code
        // alone is not enough: had the child skipped its test, it would also end with 0, but with
        // only 2 passed.
        QVERIFY2(child.exitCode() == 0 && output.contains("Totals: 3 passed, 0 failed"),
                 output.constData());
        // Equal bytes also show that the old schemas were not migrated, even in part.
        QCOMPARE(FileContents(FFile), before);
    }

    void childWithoutRights() {
        if (qEnvironmentVariableIsEmpty(ReadOnlyChild)) {
            QSKIP("runs in a child copy without rights (aFileTheUserMayNotWriteOrReadIsSaidSo)");
        }
        // The path is the one the parent prepared, so FFile is not used in this test.
        const QString file = qEnvironmentVariable(ReadOnlyChild);
        TChartStore store(file);
        if (qEnvironmentVariable("ORVANEL_RIGHTS") == "unreadable") {
            QVERIFY(!store.Open());
            QCOMPARE(store.Message(),
                     "The chart collection cannot be opened: you may not read " + file + ".");
            return;
        }
        const QString rights = qEnvironmentVariable("ORVANEL_RIGHTS");
        // Unlike the second schema, which is read as it stands, the first cannot be used without
        // migrating, so opening it fails.
        if (rights == "first") {
            QVERIFY(!store.Open());
            QCOMPARE(store.Message(),
                     "The chart collection could not be opened: it was written by an older "
                     "version of the program and cannot be brought up to date while you may not "
                     "write to it (" +
                         file + ").");
            return;
        }
        QVERIFY2(store.Open(), qPrintable(store.Message()));
        QVERIFY(store.ReadOnly());
        // Opening for reading only is not reported as a problem; the reason is given when a change
        // is tried, below.
        QVERIFY(store.Message().isEmpty());
        QVERIFY(store.CheckSound());
        const int count = rights == "second" ? 2 : 5;
        QCOMPARE(store.Count(), count);
        QCOMPARE(store.Rows().size(), size_t(count));
        if (rights == "second") {
            // Read as it was written, each chart's sex unknown, through the paged reading too.
            QStringList expected;
            for (const TChartRecord& chart : SecondSchemaCharts()) {
                expected.append(ChartText(chart));
            }
            QCOMPARE(Stored(store), expected);
            TChartRowBlock rows;
            store.AppendRowsAfter(rows, {}, TChartCollection::FirstId, 10);
            QCOMPARE(rows.Rows.size(), size_t{2});
            QCOMPARE(rows.Zone(rows.Rows[1]), std::string_view("UTC-00:11:55"));
        } else {
            QCOMPARE(store.Load(store.Rows().front().Id).Name, std::string("Chart 0"));
        }
        const QString said = "The chart collection is open for reading only: you may not write "
                             "to " +
                             file + ". Charts cannot be saved, deleted or imported until you may.";
        TChartRecord chart = SampleChart("Not stored");
        // Each way of changing the collection is tried, since each must refuse by itself and with
        // the same words. The id to delete is read from the store first, which must still work.
        const std::vector<std::function<void()>> changes = {
            [&] { store.Save(chart); }, [&] { store.Delete({store.Rows().front().Id}); },
            [&] { store.Import({chart}); }};
        for (const auto& change : changes) {
            try {
                change();
                QFAIL("a change was made");
            } catch (const EChartStoreError& error) {
                QCOMPARE(QString::fromStdString(error.Message()), said);
            }
        }
        QCOMPARE(store.Count(), count);
    }
};

// This main makes a QCoreApplication, so the test and its child copy need no display.
QTEST_GUILESS_MAIN(TestChartStoreEdges)
#include "test_chart_store_edges.moc"
