// The list of charts as the view reads it: its rows, their texts, the headers, and
// the order the user picks.

#include "collection/ChartsModel.h"

#include <algorithm>
#include <cmath>

namespace {

QString Text(std::string_view utf8) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString DateOf(int year, int month, int day) {
    char text[32];
    return QString::fromLatin1(text,
                               static_cast<qsizetype>(FormatChartDate(year, month, day, text)));
}

} // namespace

// Counts rows as the view shows them, filter included. A row outside the list gives 0, the Id that
// also marks rows no longer listed.
int64_t TChartsModel::IdAt(int row) const {
    if (row < 0 || row >= static_cast<int>(Shown().size())) {
        return 0;
    }
    return FRows.Rows[static_cast<size_t>(Shown()[static_cast<size_t>(row)])].Id;
}

int TChartsModel::RowOf(int64_t id) const {
    const int32_t slot = FSlots.Find(id);
    if (slot < 0) {
        return -1;
    }
    const auto place = PlaceIn(Shown(), slot);
    // For a chart the filter hides, PlaceIn gives the row that would follow it, or the end, so the
    // slot found has to be compared.
    return place != Shown().end() && *place == slot ? static_cast<int>(place - Shown().begin())
                                                    : -1;
}

void TChartsModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int64_t> ids;
    for (const QModelIndex& index : before) {
        // Qt's persistent indexes, such as the selection, know only row numbers. The ids are noted
        // while those rows still mean the same charts.
        ids.push_back(IdAt(index.row()));
    }
    FSortColumn = column;
    FSortOrder = order;
    // The kept searches are lists in the old order, and a list not sorted by Before would mislead
    // PlaceIn.
    FRecent.clear();
    const auto ordered = [this](int32_t a, int32_t b) { return Before(a, b); };
    std::sort(FOrder.begin(), FOrder.end(), ordered);
    // The same charts pass the filter in any order, so FShown is sorted again rather than searched
    // again.
    std::sort(FShown.begin(), FShown.end(), ordered);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        // RowOf searches by the new order, so it gives right answers only after both lists are
        // sorted.
        const int row = RowOf(ids[static_cast<size_t>(i)]);
        after.append(row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int TChartsModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(Shown().size());
}

int TChartsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString TChartsModel::DateText(const TChartRow& row) {
    return DateOf(row.Year, row.Month, row.Day);
}

QString TChartsModel::TimeText(double timeOfDay) {
    // The time is a fraction of a day, rounded to whole seconds before it is split: 0.503704 gives
    // 43520, shown as 12:05:20.
    const auto seconds = static_cast<int>(std::llround(timeOfDay * 86400.0));
    return QString("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QChar('0'))
        .arg(seconds / 60 % 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

QVariant TChartsModel::data(const QModelIndex& index, int role) const {
    // Other roles get an empty value, which leaves fonts, colours and alignment to the view.
    if (!index.isValid() || index.row() >= static_cast<int>(Shown().size()) ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    const TChartRowBlock::TRow& row =
        FRows.Rows[static_cast<size_t>(Shown()[static_cast<size_t>(index.row())])];
    switch (index.column()) {
    case NameColumn:
        return Text(FRows.Name(row));
    case DateColumn:
        return DateOf(row.Year, row.Month, row.Day);
    case TimeColumn:
        return TimeText(row.TimeOfDay);
    case PlaceColumn:
        return Text(FRows.Place(row));
    default:
        return Text(FRows.Zone(row));
    }
}

QVariant TChartsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The captions stand in the order of TColumn; a column added there without one here would
    // leave a null pointer.
    static const char* const Captions[ColumnCount] = {"Name", "Birth date", "Time", "Place",
                                                      "Zone"};
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        // Row headers come from Qt's default, which numbers the rows from 1.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString(Captions[section]);
}
