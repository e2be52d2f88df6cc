#include "listviews/ListingModel.h"

#include <iterator>

void TListingModel::Clear() {
    beginResetModel();
    FTexts.clear();
    FEntries.clear();
    FMarked = false;
    endResetModel();
}

void TListingModel::AppendTexts(const QStringList& lines) {
    if (lines.isEmpty()) {
        return;
    }
    beginInsertRows(QModelIndex(), rowCount(), rowCount() + static_cast<int>(lines.size()) - 1);
    FTexts.append(lines);
    endInsertRows();
}

void TListingModel::AppendEntries(std::vector<TListingEntry> entries, const TLineStyle& style) {
    if (entries.empty()) {
        return;
    }
    beginInsertRows(QModelIndex(), rowCount(), rowCount() + static_cast<int>(entries.size()) - 1);
    FStyle = style;
    FSettings = FormatSettings();
    if (FEntries.empty()) {
        FEntries = std::move(entries);
    } else {
        FEntries.insert(FEntries.end(), std::make_move_iterator(entries.begin()),
                        std::make_move_iterator(entries.end()));
    }
    endInsertRows();
}

void TListingModel::SetMarks(double listingEnd, const TMarkBasis& basis) {
    FListingEnd = listingEnd;
    FMarked = true;
    FMarkBasis = basis;
    MarksChanged();
}

void TListingModel::SetNow(double now) {
    FMarkBasis.Now = now;
    MarksChanged();
}

void TListingModel::ShowMarks(bool shown) {
    FMarksShown = shown;
    MarksChanged();
}

void TListingModel::MarksChanged() {
    if (rowCount() > 0) {
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::AccessibleDescriptionRole});
    }
}

TPeriodMarks TListingModel::Marks(int row) const {
    const qsizetype entry = row - FTexts.size();
    if (!FMarksShown || !FMarked || entry < 0 ||
        static_cast<std::size_t>(entry) >= FEntries.size()) {
        return {};
    }
    const auto n = static_cast<std::size_t>(entry);
    return MarksOf(FEntries[n], PeriodEnd(FEntries, n, FListingEnd), FMarkBasis);
}

int TListingModel::NowLine() const {
    if (!FMarked) {
        return -1;
    }
    for (std::size_t n = FEntries.size(); n-- > 0;) {
        if (MarksOf(FEntries[n], PeriodEnd(FEntries, n, FListingEnd), FMarkBasis).Now) {
            return static_cast<int>(FTexts.size() + static_cast<qsizetype>(n));
        }
    }
    return -1;
}

QString TListingModel::Line(int row) const {
    if (row < FTexts.size()) {
        return FTexts[row];
    }
    // Listing lines are ASCII but for the time separator, a single byte.
    const std::string line =
        LineText(FEntries[static_cast<std::size_t>(row - FTexts.size())], FStyle, FSettings);
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

int TListingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FTexts.size() + FEntries.size());
}

QVariant TListingModel::data(const QModelIndex& index, int role) const {
    // Entries were checked while listing: making their texts cannot fail.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return Line(index.row());
    }
    if (role == Qt::AccessibleDescriptionRole) {
        const TPeriodMarks marks = Marks(index.row());
        return marks.Any() ? QVariant(QString::fromStdString(MarksText(marks))) : QVariant();
    }
    return {};
}
