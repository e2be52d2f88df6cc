#pragma once
// The chart's results as a table: a row for each point of the chart (the Sun, the
// Moon, the Ascendant, the Midheaven, Mercury, Venus, Mars, Jupiter, Saturn, then the seven Lots
// in their order, and for a sidereal zodiac the ayanamsa), in three columns: the
// point, its longitude within its sign ("17°22'", minutes cut) and the sign.
// Every cell of a row gives the row's whole line ("Lot of Eros: 3°05' Gemini") as
// its Qt::AccessibleTextRole, so a screen reader speaks the line wherever it lands.
// The chosen Lot's row is bold and says "chosen to start the listing" as its
// Qt::AccessibleDescriptionRole.

#include "chart/Chart.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

class TChartModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { ColumnPoint, ColumnLongitude, ColumnSign, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Shows chart; withAyanamsa adds the ayanamsa's row.
    void SetChart(const TChart& chart, bool withAyanamsa);
    // Removes every row.
    void Clear();
    // The Lot (a TLot index) whose row stands out; -1 for none.
    void SetChosenLot(int lot);
    int ChosenLot() const { return FChosenLot; }

    // The row that shows a Lot while the model holds a chart.
    static int LotRow(int lot);
    // A row's whole line, 0 <= row < rowCount().
    QString Line(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct TRow {
        QString Cells[ColumnCount];
    };

    std::vector<TRow> FRows;
    int FChosenLot = -1;

    void ChosenRowChanged(int lot);
};
