/*
 * Keeps the charts in a fixed array and sorts and filters only lists of indexes into it. FOrder
 * holds each index once in sort order, and FShown is the part of FOrder that passes the filter;
 * view rows are positions in FShown. A change of charts runs in a fixed sequence: rows, then
 * order, then BuildText, then Refilter, because Refilter reads the slices BuildText lays out. A
 * new filter needs Refilter alone, and a new sort needs SortRows and then Refilter.
 */
#include "collection/ChartsModel.h"

#include "collection/FoldedText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The folded place: the line after the name in the chart's words.
std::string_view PlaceKey(const TChartRow& row) {
    const std::string_view words(row.Words);
    const size_t start = words.find('\n');
    if (start == std::string_view::npos) {
        return {};
    }
    // With "ann\nrome\nnotes", start is 3 and the next break is at 8, so 4 characters from
    // position 4 give "rome". With no second break the length is huge and substr stops at the end
    // of the text.
    return words.substr(start + 1, words.find('\n', start + 1) - start - 1);
}

// Compares by the column's key; ties keep the order by name, then id.
int Compare(const TChartRow& a, const TChartRow& b, int column) {
    const auto three = [](auto x, auto y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (column) {
    case TChartsModel::DateColumn:
        return three(a.JulianDayUT, b.JulianDayUT);
    case TChartsModel::TimeColumn:
        return three(a.TimeOfDay, b.TimeOfDay);
    case TChartsModel::PlaceColumn:
        return PlaceKey(a).compare(PlaceKey(b));
    case TChartsModel::ZoneColumn:
        return a.Zone.compare(b.Zone);
    default:
        // The name column lands here: the tie sends Before on to SortName, then to the id.
        return 0;
    }
}

} // namespace

TChartsModel::TChartsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TChartsModel::SetRows(std::vector<TChartRow> rows) {
    beginResetModel();
    FRows = std::move(rows);
    FOrder.resize(FRows.size());
    for (size_t i = 0; i < FOrder.size(); ++i) {
        FOrder[i] = static_cast<int>(i);
    }
    // The store gives them sorted by name: a sort is needed only for another order.
    if (!std::is_sorted(FOrder.begin(), FOrder.end(),
                        [this](int a, int b) { return Before(a, b); })) {
        SortRows();
    }
    BuildText();
    Refilter();
    endResetModel();
}

void TChartsModel::PutRow(const TChartRow& row) {
    beginResetModel();
    const auto same = std::find_if(FRows.begin(), FRows.end(),
                                   [&row](const TChartRow& kept) { return kept.Id == row.Id; });
    // Taken as a number before push_back, which may invalidate the iterator. For a new chart it
    // equals the old size, which is the place push_back fills.
    int index = static_cast<int>(same - FRows.begin());
    if (same == FRows.end()) {
        FRows.push_back(row);
    } else {
        *same = row;
        // The index leaves FOrder before the search because the new values may sort elsewhere, and
        // lower_bound needs the remaining entries in order.
        FOrder.erase(std::find(FOrder.begin(), FOrder.end(), index));
    }
    FOrder.insert(std::lower_bound(FOrder.begin(), FOrder.end(), index,
                                   [this](int a, int b) { return Before(a, b); }),
                  index);
    BuildText();
    Refilter();
    endResetModel();
}

void TChartsModel::RemoveIds(const std::vector<int64_t>& ids) {
    std::vector<TChartRow> kept;
    kept.reserve(FRows.size());
    std::copy_if(FRows.begin(), FRows.end(), std::back_inserter(kept),
                 [&ids](const TChartRow& row) {
                     return std::find(ids.begin(), ids.end(), row.Id) == ids.end();
                 });
    // Removal shifts the indexes of later charts, so FOrder and the text are built afresh rather
    // than patched.
    SetRows(std::move(kept));
}

void TChartsModel::SetFilter(const QString& text) {
    FFilter = text;
    static const QRegularExpression blanks("\\s+");
    // Folded as the search expects, and split at any white space, line breaks included, so a typed
    // word can't match across the break between name and place. Blank text leaves no words, and
    // every chart is shown.
    FWords = FoldedText(text).split(blanks, Qt::SkipEmptyParts);
    beginResetModel();
    Refilter();
    endResetModel();
}

void TChartsModel::BuildText() {
    FText.clear();
    FStarts.clear();
    FStarts.reserve(FRows.size() + 1);
    for (const TChartRow& row : FRows) {
        FStarts.push_back(FText.size());
        FText += row.Words;
        FText += '\n';
    }
    // The closing entry lets the last chart's slice end at FStarts[i + 1] like the others. For
    // "ann\nrome" (8 bytes plus its break) followed by a second chart, the starts are 0 and 9.
    FStarts.push_back(FText.size());
}

void TChartsModel::Refilter() {
    if (FWords.isEmpty()) {
        FShown = FOrder;
        return;
    }
    // Each chart's words are a slice of the one text, read in memory order; a
    // later word is looked for only in the charts that hold the earlier ones.
    const std::string_view text(FText);
    std::vector<char> matches(FRows.size(), 1);
    for (const QString& typed : FWords) {
        const std::string word = typed.toStdString();
        for (size_t i = 0; i < matches.size(); ++i) {
            if (matches[i] != 0) {
                const std::string_view words = text.substr(FStarts[i], FStarts[i + 1] - FStarts[i]);
                matches[i] = static_cast<char>(words.find(word) != std::string_view::npos);
            }
        }
    }
    FShown.clear();
    // Walks FOrder, not FRows, so the shown rows stay in sort order without another sort.
    std::copy_if(FOrder.begin(), FOrder.end(), std::back_inserter(FShown),
                 [&matches](int i) { return matches[static_cast<size_t>(i)] != 0; });
}

bool TChartsModel::Before(int a, int b) const {
    const TChartRow& x = FRows[static_cast<size_t>(a)];
    const TChartRow& y = FRows[static_cast<size_t>(b)];
    int order = Compare(x, y, FSortColumn);
    if (order == 0) {
        order = x.SortName.compare(y.SortName);
    }
    if (order == 0) {
        order = x.Id < y.Id ? -1 : x.Id > y.Id ? 1 : 0;
    }
    // Descending turns the whole comparison round, ties included: charts with equal dates then run
    // backwards by name and id. Both tests are strict, so a chart never comes before itself, as
    // std::sort and lower_bound require.
    return FSortOrder == Qt::DescendingOrder ? order > 0 : order < 0;
}

void TChartsModel::SortRows() {
    std::sort(FOrder.begin(), FOrder.end(), [this](int a, int b) { return Before(a, b); });
}

void TChartsModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after the signal, since views may make persistent indexes in answer to it. Their ids
    // are noted before the sort, while the old FShown still tells which chart each row holds.
    const QModelIndexList before = persistentIndexList();
    std::vector<int64_t> ids;
    for (const QModelIndex& index : before) {
        ids.push_back(IdAt(index.row()));
    }
    FSortColumn = column;
    FSortOrder = order;
    SortRows();
    Refilter();
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int row = RowOf(ids[static_cast<size_t>(i)]);
        // Each index follows its chart to the new row and keeps its column, so selection and
        // current item stay on the same chart.
        after.append(row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int64_t TChartsModel::IdAt(int row) const {
    // Zero stands for no chart when the row is out of range.
    if (row < 0 || row >= static_cast<int>(FShown.size())) {
        return 0;
    }
    return FRows[static_cast<size_t>(FShown[static_cast<size_t>(row)])].Id;
}

int TChartsModel::RowOf(int64_t id) const {
    for (size_t row = 0; row < FShown.size(); ++row) {
        if (FRows[static_cast<size_t>(FShown[row])].Id == id) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

int TChartsModel::rowCount(const QModelIndex& parent) const {
    // A table has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(FShown.size());
}

int TChartsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString TChartsModel::DateText(const TChartRow& row) {
    return QString("%1%2-%3-%4")
        .arg(row.Year < 0 ? "-" : "")
        .arg(std::abs(row.Year), 4, 10, QChar('0'))
        .arg(row.Month, 2, 10, QChar('0'))
        .arg(row.Day, 2, 10, QChar('0'));
}

QString TChartsModel::TimeText(double timeOfDay) {
    // Rounded to whole seconds before the split, so a carry reaches minutes and hours: 0.5037 of a
    // day is 43519.68 seconds, rounded to 43520, shown as 12:05:20.
    const auto seconds = static_cast<int>(std::llround(timeOfDay * 86400.0));
    return QString("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QChar('0'))
        .arg(seconds / 60 % 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

QVariant TChartsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(FShown.size()) ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    // Two steps from view row to chart: FShown gives the index, FRows the chart.
    const TChartRow& row = FRows[static_cast<size_t>(FShown[static_cast<size_t>(index.row())])];
    switch (index.column()) {
    case NameColumn:
        return row.Name;
    case DateColumn:
        return DateText(row);
    case TimeColumn:
        return TimeText(row.TimeOfDay);
    case PlaceColumn:
        return row.Place;
    default:
        return row.Zone;
    }
}

QVariant TChartsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const Captions[ColumnCount] = {"Name", "Birth date", "Time", "Place",
                                                      "Zone"};
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString(Captions[section]);
}
