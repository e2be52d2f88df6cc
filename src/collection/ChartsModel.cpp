#include "collection/ChartsModel.h"

#include "collection/FoldedText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The folded place: the line after the name in the chart's words.
QStringView PlaceKey(const TChartRow& row) {
    const QStringView words(row.Words);
    const qsizetype start = words.indexOf(u'\n');
    if (start < 0) {
        return {};
    }
    const qsizetype end = words.indexOf(u'\n', start + 1);
    return words.mid(start + 1, end < 0 ? -1 : end - start - 1);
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
        return 0;
    }
}

} // namespace

TChartsModel::TChartsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TChartsModel::SetRows(std::vector<TChartRow> rows) {
    beginResetModel();
    FRows = std::move(rows);
    SortRows();
    Refilter(false);
    endResetModel();
}

void TChartsModel::SetFilter(const QString& text) {
    const bool narrowing = !FFilter.isEmpty() && text.startsWith(FFilter);
    FFilter = text;
    static const QRegularExpression blanks("\\s+");
    FWords = FoldedText(text).split(blanks, Qt::SkipEmptyParts);
    beginResetModel();
    Refilter(narrowing);
    endResetModel();
}

bool TChartsModel::Matches(const TChartRow& row) const {
    return std::all_of(FWords.begin(), FWords.end(),
                       [&row](const QString& word) { return row.Words.contains(word); });
}

void TChartsModel::Refilter(bool narrowing) {
    std::vector<int> shown;
    if (narrowing) {
        std::copy_if(FShown.begin(), FShown.end(), std::back_inserter(shown),
                     [this](int i) { return Matches(FRows[static_cast<size_t>(i)]); });
    } else {
        shown.reserve(FRows.size());
        for (size_t i = 0; i < FRows.size(); ++i) {
            if (FWords.isEmpty() || Matches(FRows[i])) {
                shown.push_back(static_cast<int>(i));
            }
        }
    }
    FShown = std::move(shown);
}

void TChartsModel::SortRows() {
    const int column = FSortColumn;
    const bool descending = FSortOrder == Qt::DescendingOrder;
    std::stable_sort(FRows.begin(), FRows.end(), [&](const TChartRow& a, const TChartRow& b) {
        int order = Compare(a, b, column);
        if (order == 0) {
            order = a.SortName.compare(b.SortName);
        }
        if (order == 0) {
            order = a.Id < b.Id ? -1 : a.Id > b.Id ? 1 : 0;
        }
        return descending ? order > 0 : order < 0;
    });
}

void TChartsModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int64_t> ids;
    for (const QModelIndex& index : before) {
        ids.push_back(IdAt(index.row()));
    }
    FSortColumn = column;
    FSortOrder = order;
    SortRows();
    Refilter(false);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int row = RowOf(ids[static_cast<size_t>(i)]);
        after.append(row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int64_t TChartsModel::IdAt(int row) const {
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
