#include "platform/ListingModel.h"

#include <iterator>

void TListingModel::Clear() {
    beginResetModel();
    FTexts.clear();
    FEntries.clear();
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
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    if (!text || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    return Line(index.row());
}
