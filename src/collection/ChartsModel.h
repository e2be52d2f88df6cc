#pragma once
// The list of the collection's charts for a table view: name, birth date, time,
// place and zone. Sorted by any column (the birth date by its moment, names and
// places by their folded text), filtered by words: a chart is shown when every
// word typed occurs in its name, place or notes, case and diacritics ignored.
// The folded words of all charts lie end to end in one UTF-8 text, so that a
// search reads through memory in order instead of visiting every chart's strings.

#include "collection/ChartCollection.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class TChartsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { NameColumn, DateColumn, TimeColumn, PlaceColumn, ZoneColumn, ColumnCount };

    explicit TChartsModel(QObject* parent = nullptr);

    // Replaces the charts (rows as the store gives them), keeping sort and filter.
    void SetRows(std::vector<TChartRow> rows);
    // Adds a chart, or replaces the one with its id.
    void PutRow(const TChartRow& row);
    void RemoveIds(const std::vector<int64_t>& ids);
    void SetFilter(const QString& text);
    QString Filter() const { return FFilter; }

    int64_t IdAt(int row) const;
    // The row that shows the chart, -1 when none does.
    int RowOf(int64_t id) const;
    // Every chart of the collection, shown or not.
    int ChartCount() const { return static_cast<int>(FRows.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // "2000-01-01", "-0044-03-15"; "12:05:20".
    static QString DateText(const TChartRow& row);
    static QString TimeText(double timeOfDay);

private:
    bool Before(int a, int b) const;
    void SortRows();
    void BuildText();
    void Refilter();

    // The charts in the order given; FOrder holds their indexes in sort order,
    // FShown those of them that pass the filter.
    std::vector<TChartRow> FRows;
    std::vector<int> FOrder;
    std::vector<int> FShown;
    // Every chart's words in UTF-8, each followed by a line break (typed words
    // hold none), and where each chart's words begin (one more: the end).
    std::string FText;
    std::vector<size_t> FStarts;
    QString FFilter;
    QStringList FWords;
    int FSortColumn = NameColumn;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};
