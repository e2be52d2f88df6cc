#pragma once
// The matches of a place search as the lines of a list:
//   "Liverpool, England, United Kingdom — 53°25'N 2°59'W, Europe/London"
// and the one line "No place found" when a search found nothing.

#include <QAbstractListModel>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class TAtlas;

// A place's line of the list.
QString PlaceLine(const TAtlas& atlas, uint32_t place);

// The atlas's search of a typed text; nothing for a text with a lone surrogate,
// which UTF-8 cannot carry.
std::vector<uint32_t> SearchTypedPlace(const TAtlas& atlas, const QString& text);

class TPlaceListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // The places found, best first; none shows "No place found".
    void SetPlaces(const TAtlas& atlas, std::vector<uint32_t> places);
    void Clear();
    // The place of a row; empty for the "No place found" line.
    std::optional<uint32_t> Place(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<uint32_t> FPlaces;
    QStringList FLines;
};
