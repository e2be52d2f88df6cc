#include "places/PlaceListModel.h"

#include "atlas/Atlas.h"
#include "atlas/PlaceSearch.h"
#include "chart/Coordinates.h"

QString PlaceLine(const TAtlas& atlas, uint32_t place) {
    return QString::fromStdString(atlas.FullName(place) + " \u2014 " +
                                  LatitudeText(atlas.Latitude(place)) + " " +
                                  LongitudeText(atlas.Longitude(place)) + ", " + atlas.Zone(place));
}

std::vector<uint32_t> SearchTypedPlace(const TAtlas& atlas, const QString& text) {
    if (!QStringView(text).isValidUtf16()) {
        return {};
    }
    return SearchPlaces(atlas, text.toUtf8().toStdString());
}

void TPlaceListModel::SetPlaces(const TAtlas& atlas, std::vector<uint32_t> places) {
    beginResetModel();
    FPlaces = std::move(places);
    FLines.clear();
    for (const uint32_t place : FPlaces) {
        FLines.append(PlaceLine(atlas, place));
    }
    if (FLines.isEmpty()) {
        FLines.append("No place found");
    }
    endResetModel();
}

void TPlaceListModel::Clear() {
    beginResetModel();
    FPlaces.clear();
    FLines.clear();
    endResetModel();
}

std::optional<uint32_t> TPlaceListModel::Place(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= FPlaces.size()) {
        return std::nullopt;
    }
    return FPlaces[static_cast<size_t>(row)];
}

int TPlaceListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FLines.size());
}

QVariant TPlaceListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= FLines.size()) {
        return {};
    }
    return FLines[index.row()];
}
