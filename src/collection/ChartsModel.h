#pragma once
// The list of the collection's charts for a table view: name, birth date, time,
// place and zone. Sorted by any column (the birth date by its moment, names and
// places by their folded text), filtered by words: a chart is shown when every
// word typed occurs in its name, place or notes, case and diacritics ignored, or
// in its birth date as the list shows it ("1985", "1985-06").
//
// A million charts fit: the rows are kept compactly (collection/ChartRows.h), a
// chart saved or deleted is put in or taken out at its place by the sort, and
// the rows read in steps are added as they come, so that nothing is sorted or
// searched again for one chart.

#include "collection/ChartCollection.h"
#include "collection/ChartRows.h"
#include "collection/ChartSearch.h"
#include "collection/IdSlots.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The compact rows of rows, in their order.
TChartRowBlock BlockOf(const std::vector<TChartRow>& rows);

class TChartsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { NameColumn, DateColumn, TimeColumn, PlaceColumn, ZoneColumn, ColumnCount };

    explicit TChartsModel(QObject* parent = nullptr);

    // Replaces the charts (rows as the store gives them), keeping sort and filter.
    void SetRows(const std::vector<TChartRow>& rows);
    void SetRows(TChartRowBlock rows);
    // Adds the rows of charts not listed yet, each at its place.
    void AddRows(const TChartRowBlock& rows);
    // Reads rows straight into the list's own through read (which appends them to
    // the block it is given and returns what it read), then adds those of charts not
    // listed yet, each at its place; returns what read returned. Nothing is added
    // when read throws.
    int ReadRows(const std::function<int(TChartRowBlock&)>& read);
    // Room for count charts, so that reading them grows nothing on the way; between
    // is called after each of the list's tables has grown, as each copies what it
    // holds (a list of a million charts takes a moment for each).
    void Reserve(int count, const std::function<void()>& between = {});
    // Room for more charts than the list's rows hold now (those of charts removed
    // count too, until the list is read again).
    void ReserveMore(int more, const std::function<void()>& between);
    // Adds a chart, or replaces the one with its id, at its place.
    void PutRow(const TChartRow& row);
    void RemoveIds(const std::vector<int64_t>& ids);
    void SetFilter(const QString& text);
    QString Filter() const { return FFilter; }

    int64_t IdAt(int row) const;
    // The row that shows the chart, -1 when none does.
    int RowOf(int64_t id) const;
    // Every chart of the collection, shown or not.
    int ChartCount() const { return static_cast<int>(FOrder.size()); }
    Qt::SortOrder SortOrder() const { return FSortOrder; }
    int SortColumn() const { return FSortColumn; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // "2000-01-01", "-0044-03-15"; "12:05:20".
    static QString DateText(const TChartRow& row);
    static QString TimeText(double timeOfDay);

private:
    bool Before(int32_t a, int32_t b) const;
    bool Matches(int32_t slot) const;
    // The rows shown: every one in order, or those passing the filter.
    const std::vector<int32_t>& Shown() const { return FSearch.Words().empty() ? FOrder : FShown; }
    std::vector<int32_t>::const_iterator PlaceIn(const std::vector<int32_t>& rows,
                                                 int32_t slot) const;
    // Filters again; only the rows shown when the words typed narrow the search.
    void Refilter(bool narrowing);
    int32_t AddSlot(const TChartRowBlock& rows, const TChartRowBlock::TRow& row);
    // Lists the slots added, sorted here.
    void AddSlots(std::vector<int32_t>& added);
    void InsertSlot(int32_t slot);
    void RemoveSlot(int32_t slot);
    // Puts fresh in old's stead in rows, at its place; signalled when rows are shown.
    void Replace(std::vector<int32_t>& rows, int32_t old, int32_t fresh, bool shown);
    void RemoveMany(const std::vector<int64_t>& ids);

    // Every row read, in the order read (replaced and removed ones marked); FOrder
    // holds the listed rows' indexes in sort order, FShown those of them that pass
    // the filter while one is typed.
    TChartRowBlock FRows;
    TIdSlots FSlots;
    std::vector<int32_t> FOrder;
    std::vector<int32_t> FShown;
    QString FFilter;
    TChartSearch FSearch;
    // The rows shown for the words typed lately, so that deleting a letter is as
    // quick as typing it; forgotten at any change of the rows or their order.
    std::vector<std::pair<std::vector<std::string>, std::vector<int32_t>>> FRecent;
    int FSortColumn = NameColumn;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};
