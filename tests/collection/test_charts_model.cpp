// The list of charts: sorted by each column, the birth date by its moment rather
// than its text; filtered by every word typed, in name, place or notes, case and
// diacritics ignored; typing on narrows to what a fresh search finds.

#include "collection/ChartsModel.h"
#include "collection/FoldedText.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>

namespace {

TChartRow Row(int64_t id, const QString& name, int year, double julianDay,
              const QString& place = "London", const QString& notes = "") {
    TChartRow row;
    row.Id = id;
    row.Name = name;
    row.Year = year;
    row.Month = 1;
    row.Day = 1;
    row.JulianDayUT = julianDay;
    row.TimeOfDay = static_cast<double>(id % 7) / 7.0;
    row.Place = place;
    row.Zone = id % 2 == 0 ? "Europe/Paris" : "Universal Time";
    row.SortName = FoldedText(name);
    row.Words = FoldedText(name + '\n' + place + '\n' + notes).toStdString();
    return row;
}

std::vector<TChartRow> Rows() {
    return {Row(1, "Zoe", 1990, 2447892.5, "Z\u00FCrich", "met in spring"),
            Row(2, "\u00C9mile", -100, 1684594.5, "Rome"),
            Row(3, "adam", -44, 1705055.5, "Roma", "Consul"),
            Row(4, "M\u00FCller, J\u00FCrgen", 1000, 2086307.5, "K\u00F6ln"),
            Row(5, "Doe, Jane", 999, 2085942.5, "Paris", "Client, career question")};
}

QList<int64_t> Ids(const TChartsModel& model) {
    QList<int64_t> ids;
    for (int row = 0; row < model.rowCount(); ++row) {
        ids.append(model.IdAt(row));
    }
    return ids;
}

// The rows as the store reads them: compact, by folded name and id.
TChartRowBlock SortedBlockOf(std::vector<TChartRow> rows) {
    std::sort(rows.begin(), rows.end(), [](const TChartRow& a, const TChartRow& b) {
        const std::string x = a.SortName.toStdString();
        const std::string y = b.SortName.toStdString();
        return x != y ? x < y : a.Id < b.Id;
    });
    return BlockOf(rows);
}

// A list made at once from rows, sorted and filtered.
QList<int64_t> FreshIds(const std::vector<TChartRow>& rows, int column, Qt::SortOrder order,
                        const QString& filter) {
    TChartsModel fresh;
    fresh.SetRows(rows);
    fresh.sort(column, order);
    fresh.SetFilter(filter);
    return Ids(fresh);
}

std::vector<TChartRow> ManyRows(int count) {
    std::vector<TChartRow> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(Row(i + 1, QString("Name %1").arg(i * 7919 % count), 1900 + i % 100,
                           2415020.5 + i * 37 % 1000, QString("Place %1").arg(i % 37)));
    }
    return rows;
}

} // namespace

class TestChartsModel : public QObject {
    Q_OBJECT

private slots:
    void sortsByEachColumn_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<int64_t>>("ids");
        QTest::newRow("name, folded")
            << 0 << int(Qt::AscendingOrder) << QList<int64_t>{3, 5, 2, 4, 1};
        // By moment: the year -100 before -44, 999 before 1000, which their texts
        // ("-0044" < "-0100") would not give.
        QTest::newRow("birth date by moment")
            << 1 << int(Qt::AscendingOrder) << QList<int64_t>{2, 3, 5, 4, 1};
        QTest::newRow("birth date, latest first")
            << 1 << int(Qt::DescendingOrder) << QList<int64_t>{1, 4, 5, 3, 2};
        QTest::newRow("place, folded")
            << 3 << int(Qt::AscendingOrder) << QList<int64_t>{4, 5, 3, 2, 1};
        QTest::newRow("zone, then name")
            << 4 << int(Qt::AscendingOrder) << QList<int64_t>{2, 4, 3, 5, 1};
    }
    void sortsByEachColumn() {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QList<int64_t>, ids);
        TChartsModel model;
        model.SetRows(Rows());
        model.sort(column, static_cast<Qt::SortOrder>(order));
        QCOMPARE(Ids(model), ids);
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(),
                 TChartsModel::DateText(Rows()[static_cast<size_t>(ids[0] - 1)]));
    }

    // ASCII folds on its own and the rest run by run: the same as folding the whole.
    void foldingRunByRunFoldsAsTheWhole_data() {
        QTest::addColumn<QString>("text");
        for (const QString& text :
             {QString("M\u00FCller, J\u00FCrgen"), QString("\u00C9MILE Zola"),
              QString("e\u0301cole a\u0308\u0301"), QString("\uFB01ne \uFB03"),
              QString("\u0130stanbul STRASSE stra\u00DFe"), QString("\u01C4 \u212B \u2460"),
              QString("Wei \u738B \U0001F600 \u05E9\u05DC\u05D5\u05DD"),
              QString("\u0301leading mark"), QString("plain ASCII, 123")}) {
            QTest::newRow(qPrintable(text)) << text;
        }
    }
    void foldingRunByRunFoldsAsTheWhole() {
        QFETCH(QString, text);
        QCOMPARE(FoldedText(text), FoldedRun(text));
    }

    void dateAndTimeTexts() {
        QCOMPARE(TChartsModel::DateText(Row(3, "adam", -44, 0)), QString("-0044-01-01"));
        QCOMPARE(TChartsModel::DateText(Row(3, "adam", 1990, 0)), QString("1990-01-01"));
        QCOMPARE(TChartsModel::TimeText(0.5 + 5.0 / 1440 + 20.0 / 86400), QString("12:05:20"));
    }

    void filtersByEveryWordIgnoringCaseAndDiacritics_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int64_t>>("ids");
        QTest::newRow("diacritics in the chart") << "zur" << QList<int64_t>{1};
        QTest::newRow("diacritics typed") << "M\u00DCLLER" << QList<int64_t>{4};
        QTest::newRow("a typed accent") << "\u00E9mile" << QList<int64_t>{2};
        QTest::newRow("plain letters find accents") << "EMILE" << QList<int64_t>{2};
        QTest::newRow("a place") << "rom" << QList<int64_t>{3, 2};
        QTest::newRow("notes") << "career" << QList<int64_t>{5};
        QTest::newRow("every word") << "rom consul" << QList<int64_t>{3};
        QTest::newRow("words in any order and field") << "  client  doe " << QList<int64_t>{5};
        QTest::newRow("no chart") << "nobody" << QList<int64_t>{};
        QTest::newRow("blank shows all") << "  " << QList<int64_t>{3, 5, 2, 4, 1};
    }
    void filtersByEveryWordIgnoringCaseAndDiacritics() {
        QFETCH(QString, typed);
        QFETCH(QList<int64_t>, ids);
        TChartsModel model;
        model.SetRows(Rows());
        model.SetFilter(typed);
        QCOMPARE(Ids(model), ids);
        QCOMPARE(model.ChartCount(), 5);
    }

    void typingOnNarrowsToWhatAFreshSearchFinds() {
        std::vector<TChartRow> rows;
        for (int i = 0; i < 2000; ++i) {
            rows.push_back(Row(i + 1, QString("Name %1").arg(i * 7919 % 2000), 1900 + i % 100,
                               2415020.5 + i, QString("Place %1").arg(i % 37)));
        }
        TChartsModel typing;
        typing.SetRows(rows);
        typing.sort(1, Qt::DescendingOrder);
        const QString text = "name 1 place 3";
        for (int length = 1; length <= text.size(); ++length) {
            typing.SetFilter(text.left(length));
            QCOMPARE(Ids(typing), FreshIds(rows, 1, Qt::DescendingOrder, text.left(length)));
        }
        QVERIFY(typing.rowCount() > 0);
        QVERIFY(typing.rowCount() < 2000);
        // Deleting letters widens the search again.
        typing.SetFilter("name 1");
        QCOMPARE(Ids(typing), FreshIds(rows, 1, Qt::DescendingOrder, "name 1"));
    }

    void findsBirthYearsAndDatesAsTheListShowsThem_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int64_t>>("ids");
        QTest::newRow("a year") << "1990" << QList<int64_t>{1};
        QTest::newRow("a year before Christ") << "-0100" << QList<int64_t>{2};
        QTest::newRow("a year of three digits") << "0999" << QList<int64_t>{5};
        QTest::newRow("a year and month") << "1000-01" << QList<int64_t>{4};
        QTest::newRow("a whole date") << "0999-01-01" << QList<int64_t>{5};
        QTest::newRow("a date and a place") << "rom 0044" << QList<int64_t>{3};
        QTest::newRow("no chart of that year") << "2000" << QList<int64_t>{};
        QTest::newRow("a date in another form") << "01.01.1990" << QList<int64_t>{};
        QTest::newRow("part of a year and month") << "99-01-0" << QList<int64_t>{5};
        QTest::newRow("a month and day, every chart") << "-01-01" << QList<int64_t>{3, 5, 2, 4, 1};
        QTest::newRow("a year and a year") << "1990 0999" << QList<int64_t>{};
    }
    void findsBirthYearsAndDatesAsTheListShowsThem() {
        QFETCH(QString, typed);
        QFETCH(QList<int64_t>, ids);
        QCOMPARE(FreshIds(Rows(), TChartsModel::NameColumn, Qt::AscendingOrder, typed), ids);
    }

    // A word of digits is found in the name, place or notes as in the date.
    void aNumberIsFoundInTextsAsInDates_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int64_t>>("ids");
        QTest::newRow("name, place, notes and date") << "1985" << QList<int64_t>{1, 3, 4, 2};
        QTest::newRow("a partial date word") << "1985-0" << QList<int64_t>{2};
        QTest::newRow("in a name or a date, with a name") << "smith 1985" << QList<int64_t>{2};
        QTest::newRow("a year of five digits") << "12345" << QList<int64_t>{5};
        QTest::newRow("a dash alone") << "-" << QList<int64_t>{1, 3, 4, 2, 5};
    }
    void aNumberIsFoundInTextsAsInDates() {
        QFETCH(QString, typed);
        QFETCH(QList<int64_t>, ids);
        std::vector<TChartRow> rows = {
            Row(1, "Agent 1985", 1950, 2433282.5), Row(2, "Smith", 1985, 2446066.5),
            Row(3, "Jones", 1950, 2433283.5, "London", "since 1985"),
            Row(4, "Kim", 1951, 2433647.5, "Route 1985"), Row(5, "Lee", 12345, 6230000.5)};
        rows[1].Month = 6;
        QCOMPARE(FreshIds(rows, TChartsModel::DateColumn, Qt::AscendingOrder, typed), ids);
    }

    // What each chart's texts and date hold, found plainly: the same charts whichever
    // rows were listed before, and however many words are typed.
    void searchesFindWhatEachChartHolds_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a place") << "place 3";
        QTest::newRow("a year and a month") << "19 -02";
        QTest::newRow("a date word ending in a dash") << "1-0";
        QTest::newRow("years before and after the usual") << "-0 9";
        // The first word past the bits kept for dates, and for places.
        QTest::newRow("a date the sixteenth word") << (QString("name ").repeated(15) + "1-03");
        QTest::newRow("a place the sixty-fourth word") << (QString("name ").repeated(63) + "31");
        QTest::newRow("many words, a date last") << (QString("name ").repeated(70) + "place 1-03");
        QTest::newRow("many words, no chart") << (QString("name ").repeated(20) + "nobody");
        QTest::newRow("a date word only notes hold") << "3001-0";
        QTest::newRow("a date word in notes or a date") << "-0 seen";
    }
    void searchesFindWhatEachChartHolds() {
        QFETCH(QString, typed);
        std::vector<TChartRow> rows = ManyRows(600);
        for (size_t i = 0; i < rows.size(); ++i) {
            // Most in the usual years, some before Christ, some past 4095.
            const int usual = 1800 + static_cast<int>(i * 7 % 300);
            rows[i].Year = i % 10 == 0 ? -static_cast<int>(i) : i % 10 == 1 ? 4000 + usual : usual;
            rows[i].Month = static_cast<int>(i % 13);
            rows[i].Day = static_cast<int>(i % 33);
            // Some notes hold a date of their own, in no chart's birth years.
            if (i % 9 == 0) {
                rows[i].Words += "seen 3001-0" + std::to_string(i % 7);
            }
        }
        const QStringList words = FoldedText(typed).split(' ', Qt::SkipEmptyParts);
        static const QRegularExpression DateLike("^[0-9-]+$");
        QList<int64_t> plain;
        for (const TChartRow& row : rows) {
            const QString texts = QString::fromStdString(row.Words);
            const QString date = TChartsModel::DateText(row);
            if (std::all_of(words.begin(), words.end(), [&](const QString& word) {
                    return texts.contains(word) ||
                           (DateLike.match(word).hasMatch() && date.contains(word));
                })) {
                plain.append(row.Id);
            }
        }
        TChartsModel model;
        // Listed and searched first with other places, kept under other indexes.
        std::vector<TChartRow> others = ManyRows(50);
        std::reverse(others.begin(), others.end());
        model.SetRows(others);
        model.SetFilter(typed);
        model.SetRows(std::vector<TChartRow>(rows.begin(), rows.begin() + 300));
        model.sort(TChartsModel::DateColumn, Qt::AscendingOrder);
        model.AddRows(SortedBlockOf(std::vector<TChartRow>(rows.begin() + 300, rows.end())));
        QList<int64_t> found = Ids(model);
        std::sort(found.begin(), found.end());
        QCOMPARE(found, plain);
        QVERIFY(typed.contains("nobody") || !found.empty());
    }

    // Charts saved or read after a word was typed are found by it, though no chart
    // listed when it was typed held its bytes (they seemed rarest of all).
    void chartsAddedAfterTheWordIsTypedAreFoundByIt() {
        std::vector<TChartRow> rows = Rows();
        TChartsModel model;
        model.SetRows(rows);
        const QString typed = "2024-03";
        model.SetFilter(typed);
        QCOMPARE(Ids(model), QList<int64_t>{});
        rows.push_back(Row(6, "Kim", 1950, 2433282.5, "Oslo", "seen 2024-03-02"));
        model.PutRow(rows.back());
        rows[0] = Row(1, "Zoe", 1990, 2447892.5, "Z\u00FCrich", "called 2024-03");
        model.PutRow(rows[0]);
        const std::vector<TChartRow> read = {Row(7, "Ann 2024-03", 1960, 2436934.5),
                                             Row(8, "Bo", 1961, 2437300.5, "2024-03 Street")};
        rows.insert(rows.end(), read.begin(), read.end());
        model.AddRows(SortedBlockOf(read));
        QCOMPARE(Ids(model), (QList<int64_t>{7, 8, 6, 1}));
        QCOMPARE(Ids(model), FreshIds(rows, TChartsModel::NameColumn, Qt::AscendingOrder, typed));
    }

    // Saves and deletes of single charts, in every order and while a search is
    // typed, are made in place (rows inserted, moved and removed, never a reset)
    // and leave the list as a fresh reading of the same charts shows it.
    void oneChartsChangesAreMadeInPlaceAsAFreshListShowsThem_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("filter");
        QTest::newRow("by name") << 0 << int(Qt::AscendingOrder) << "";
        QTest::newRow("by name, last first") << 0 << int(Qt::DescendingOrder) << "";
        QTest::newRow("by date, searched") << 1 << int(Qt::AscendingOrder) << "name 1";
        QTest::newRow("by place, searched by year") << 3 << int(Qt::DescendingOrder) << "19";
        QTest::newRow("by zone") << 4 << int(Qt::AscendingOrder) << "";
    }
    void oneChartsChangesAreMadeInPlaceAsAFreshListShowsThem() {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QString, filter);
        const auto sortOrder = static_cast<Qt::SortOrder>(order);
        std::vector<TChartRow> rows = ManyRows(300);
        TChartsModel model;
        const QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetRows(rows);
        model.sort(column, sortOrder);
        model.SetFilter(filter);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QRandomGenerator random(26);
        int64_t nextId = 1000;
        for (int step = 0; step < 200; ++step) {
            const size_t at = random.bounded(static_cast<quint32>(rows.size()));
            const int kind = static_cast<int>(random.bounded(3));
            if (kind == 0) {
                rows.push_back(Row(++nextId, QString("Name %1").arg(random.bounded(500)),
                                   1800 + static_cast<int>(random.bounded(300)),
                                   2400000.5 + random.bounded(100000)));
                model.PutRow(rows.back());
            } else if (kind == 1) {
                TChartRow& changed = rows[at];
                changed = Row(changed.Id, QString("Name %1").arg(random.bounded(500)),
                              1800 + static_cast<int>(random.bounded(300)),
                              2400000.5 + random.bounded(100000),
                              QString("Place %1").arg(random.bounded(40)));
                model.PutRow(changed);
            } else {
                model.RemoveIds({rows[at].Id});
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
            }
            QCOMPARE(Ids(model), FreshIds(rows, column, sortOrder, filter));
            QCOMPARE(model.ChartCount(), static_cast<int>(rows.size()));
        }
        QCOMPARE(resets.count(), 0);
        // A chart followed through the changes: its index moves with it.
        const QPersistentModelIndex followed = model.index(model.rowCount() / 2, 0);
        const int64_t id = model.IdAt(followed.row());
        TChartRow& other = rows.front();
        other.Name = "aaa first";
        other.SortName = FoldedText(other.Name);
        other.Words = FoldedText(other.Name + "\nLondon\n").toStdString();
        model.PutRow(other);
        QCOMPARE(model.IdAt(followed.row()), id);
    }

    void rowsReadInStepsListAsOneReadingDoes_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("filter");
        QTest::newRow("by name") << 0 << "";
        QTest::newRow("by name, searched") << 0 << "place 3";
        QTest::newRow("by date, searched") << 1 << "name 2";
    }
    void rowsReadInStepsListAsOneReadingDoes() {
        QFETCH(int, column);
        QFETCH(QString, filter);
        const std::vector<TChartRow> rows = ManyRows(1000);
        const TChartRowBlock all = SortedBlockOf(rows);
        TChartsModel model;
        const QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.sort(column, Qt::AscendingOrder);
        model.SetFilter(filter);
        // The last rows first (Ctrl+End while reading), then the rest in steps that
        // read some of them again.
        TChartRowBlock last;
        for (size_t i = 900; i < all.Rows.size(); ++i) {
            last.Append(all, all.Rows[i]);
        }
        model.AddRows(last);
        for (size_t start = 0; start < 1000; start += 150) {
            TChartRowBlock step;
            for (size_t i = start; i < std::min<size_t>(start + 150, 1000); ++i) {
                step.Append(all, all.Rows[i]);
            }
            model.AddRows(step);
        }
        QCOMPARE(model.ChartCount(), 1000);
        QCOMPARE(Ids(model), FreshIds(rows, column, Qt::AscendingOrder, filter));
    }

    void sortingKeepsTheSelectedChart() {
        TChartsModel model;
        model.SetRows(Rows());
        const QPersistentModelIndex selected = model.index(model.RowOf(4), 0);
        model.sort(1, Qt::AscendingOrder);
        QCOMPARE(model.IdAt(selected.row()), int64_t{4});
    }
};

QTEST_GUILESS_MAIN(TestChartsModel)
#include "test_charts_model.moc"
