// The chart's table on a chart whose every position is known: its rows and columns,
// each cell's accessible name and description as Qt's accessibility gives them to a
// screen reader, the chosen Lot's row in bold, and the ayanamsa's row.

#include "chartviews/ChartModel.h"
#include "chartviews/ChartView.h"
#include "support/GuiTest.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QFont>
#include <QScrollBar>
#include <QSignalSpy>
#include <memory>

namespace {

// Whole and half degrees and minutes that read off at sight.
TChart KnownChart() {
    TChart chart;
    chart.Sun = 197.3667;      // 17°22' Libra
    chart.Moon = 0.0;          // 0°00' Aries
    chart.Ascendant = 359.999; // 29°59' Pisces
    chart.Midheaven = 270.5;   // 0°30' Capricorn
    chart.Mercury = 30.5;
    chart.Venus = 245.25;
    chart.Mars = 90.0;
    chart.Jupiter = 300.0;
    chart.Saturn = 119.99;
    chart.Diurnal = true;
    chart.Lots = {10.0, 20.0, 63.0834, 230.0, 40.0, 150.0, 65.0};
    chart.Ayanamsa = 23.85;
    return chart;
}

const QStringList KLines = {"Sun: 17\u00B022' Libra",
                            "Moon: 0\u00B000' Aries",
                            "Ascendant: 29\u00B059' Pisces",
                            "Midheaven: 0\u00B030' Capricorn",
                            "Mercury: 0\u00B030' Taurus",
                            "Venus: 5\u00B015' Sagittarius",
                            "Mars: 0\u00B000' Cancer",
                            "Jupiter: 0\u00B000' Aquarius",
                            "Saturn: 29\u00B059' Cancer",
                            "Lot of Fortune: 10\u00B000' Aries",
                            "Lot of Spirit: 20\u00B000' Aries",
                            "Lot of Eros: 3\u00B005' Gemini",
                            "Lot of Necessity: 20\u00B000' Scorpio",
                            "Lot of Courage: 10\u00B000' Taurus",
                            "Lot of Victory: 0\u00B000' Virgo",
                            "Lot of Nemesis: 5\u00B000' Gemini"};

} // namespace

class TestChartTable : public QObject {
    Q_OBJECT
private slots:
    void init() {
        FView = std::make_unique<TChartView>();
        FView->Model()->SetChart(KnownChart(), false);
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
    }
    void cleanup() { FView.reset(); }

    void aScreenReaderHearsEachRowsWholeLineInEveryCell() {
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(FView.get())->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), KLines.size());
        QCOMPARE(table->columnCount(), 3);
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                QCOMPARE(table->cellAt(row, column)->text(QAccessible::Name), KLines[row]);
            }
        }
    }

    void theColumnsHoldPointDegreesAndSign() {
        const TChartModel& model = *FView->Model();
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Point"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Longitude"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Sign"));
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString shown = model.index(row, 0).data().toString() + ": " +
                                  model.index(row, 1).data().toString() + " " +
                                  model.index(row, 2).data().toString();
            QCOMPARE(shown, KLines[row]);
        }
        QCOMPARE(model.index(11, 1).data().toString(), QString("3\u00B005'"));
    }

    void theChosenLotsRowIsBoldAndDescribedAndRedrawnWhenTheChoiceMoves() {
        TChartModel& model = *FView->Model();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.SetChosenLot(2);
        model.SetChosenLot(5);
        // Eros' row, then Eros' and Victory's rows again.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed[1][0].value<QModelIndex>().row(), TChartModel::LotRow(2));
        QCOMPARE(changed[2][0].value<QModelIndex>().row(), TChartModel::LotRow(5));
        QCOMPARE(changed[2][1].value<QModelIndex>().column(), 2);
        model.SetChosenLot(5);
        QCOMPARE(changed.size(), 3);
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(FView.get())->tableInterface();
        for (int row = 0; row < model.rowCount(); ++row) {
            const bool chosen = row == TChartModel::LotRow(5);
            for (int column = 0; column < model.columnCount(); ++column) {
                QCOMPARE(model.index(row, column).data(Qt::FontRole).value<QFont>().bold(), chosen);
                QCOMPARE(table->cellAt(row, column)->text(QAccessible::Description),
                         chosen ? QString("chosen to start the listing") : QString());
            }
        }
    }

    void aSiderealChartEndsWithItsAyanamsaAndShowsWhole() {
        FView->Model()->SetChart(KnownChart(), true);
        FView->Model()->SetChosenLot(3);
        FView->resize(FView->sizeHint());
        QCOMPARE(FView->Model()->rowCount(), KLines.size() + 1);
        QCOMPARE(FView->Model()->Line(KLines.size()), QString("Ayanamsa: 23\u00B051'"));
        QCOMPARE(FView->Model()->index(KLines.size(), 2).data().toString(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(FView->verticalScrollBar()->maximum(), 0);
        QCOMPARE(FView->horizontalScrollBar()->maximum(), 0);
    }

    void clearingLeavesNoRows() {
        FView->Model()->Clear();
        QCOMPARE(FView->Model()->rowCount(), 0);
        QVERIFY(!FView->Model()->index(0, 0).data().isValid());
    }

private:
    std::unique_ptr<TChartView> FView;
};

ORVANEL_TEST_MAIN(TestChartTable)
#include "test_chart_table.moc"
