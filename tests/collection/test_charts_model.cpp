// The list of charts: sorted by each column, the birth date by its moment rather
// than its text; filtered by every word typed, in name, place or notes, case and
// diacritics ignored; typing on narrows to what a fresh search finds.

#include "collection/ChartsModel.h"
#include "collection/FoldedText.h"

#include <QtTest>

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
            TChartsModel fresh;
            fresh.SetRows(rows);
            fresh.sort(1, Qt::DescendingOrder);
            fresh.SetFilter(text.left(length));
            QCOMPARE(Ids(typing), Ids(fresh));
        }
        QVERIFY(typing.rowCount() > 0);
        QVERIFY(typing.rowCount() < 2000);
        // Deleting letters widens the search again.
        typing.SetFilter("name 1");
        TChartsModel fresh;
        fresh.SetRows(rows);
        fresh.sort(1, Qt::DescendingOrder);
        fresh.SetFilter("name 1");
        QCOMPARE(Ids(typing), Ids(fresh));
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
