/*
 * Turns a chart into rows of ready-made text and serves them to a view. SetChart rebuilds the rows
 * inside a model reset, and data() then only looks them up. The chosen Lot is kept apart from the
 * rows, so it outlasts a new chart or Clear, and its bold font and description are worked out on
 * each request. LotRow ties the two together and depends on the order in which SetChart adds its
 * rows.
 */
#include "chartviews/ChartModel.h"

#include "chart/Coordinates.h"

#include <QFont>
#include <array>
#include <utility>

namespace {

// The points before the Lots, in the order of their rows.
constexpr int KPlanetRows = 9;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void TChartModel::SetChart(const TChart& chart, bool withAyanamsa) {
    const std::array<std::pair<const char*, double>, KPlanetRows> points = {
        {{"Sun", chart.Sun},
         {"Moon", chart.Moon},
         {"Ascendant", chart.Ascendant},
         {"Midheaven", chart.Midheaven},
         {"Mercury", chart.Mercury},
         {"Venus", chart.Venus},
         {"Mars", chart.Mars},
         {"Jupiter", chart.Jupiter},
         {"Saturn", chart.Saturn}}};
    // A reset makes views drop their old indexes and selection, as the number of rows may change;
    // every change to FRows has to stay between the two calls.
    beginResetModel();
    FRows.clear();
    const auto add = [this](const QString& point, double longitude) {
        FRows.push_back({{point, Text(DegreesInSignText(longitude)), Text(SignNameOf(longitude))}});
    };
    for (const auto& [point, longitude] : points) {
        add(point, longitude);
    }
    // The Lots must follow the nine points directly, as LotRow counts on it: Fortune is row 9,
    // Nemesis row 15, and the ayanamsa comes after them as row 16.
    for (int lot = 0; lot < KLotCount; ++lot) {
        add("Lot of " + QString::fromUtf8(KLotNames[lot].data(), KLotNames[lot].size()),
            chart.Lots[lot]);
    }
    if (withAyanamsa) {
        FRows.push_back({{"Ayanamsa", Text(ArcText(chart.Ayanamsa)), QString()}});
    }
    endResetModel();
}

void TChartModel::Clear() {
    beginResetModel();
    FRows.clear();
    endResetModel();
}

void TChartModel::SetChosenLot(int lot) {
    if (lot == FChosenLot) {
        return;
    }
    const int previous = FChosenLot;
    // Stored before the signals go out, because a view answers them by asking data() again, which
    // must already see the new choice.
    FChosenLot = lot;
    ChosenRowChanged(previous);
    ChosenRowChanged(lot);
}

void TChartModel::ChosenRowChanged(int lot) {
    const int row = LotRow(lot);
    // Without the first test, -1 (no Lot) would give row 8, Saturn's; the second keeps an empty
    // model from reporting a row it does not have.
    if (lot >= 0 && row < rowCount()) {
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1),
                         {Qt::FontRole, Qt::AccessibleDescriptionRole});
    }
}

int TChartModel::LotRow(int lot) {
    return KPlanetRows + lot;
}

QString TChartModel::Line(int row) const {
    const TRow& cells = FRows[static_cast<std::size_t>(row)];
    // The ayanamsa's row has an empty sign, so the joining space is trimmed off its end.
    const QString position =
        (cells.Cells[ColumnLongitude] + " " + cells.Cells[ColumnSign]).trimmed();
    return cells.Cells[ColumnPoint] + ": " + position;
}

int TChartModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TChartModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TChartModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) {
        return {};
    }
    const bool chosen = FChosenLot >= 0 && index.row() == LotRow(FChosenLot);
    switch (role) {
    case Qt::DisplayRole:
        return FRows[static_cast<std::size_t>(index.row())].Cells[index.column()];
    case Qt::AccessibleTextRole:
        return Line(index.row());
    case Qt::AccessibleDescriptionRole:
        return chosen ? QString("chosen to start the listing") : QString();
    case Qt::FontRole:
        if (chosen) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant TChartModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const captions[ColumnCount] = {"Point", "Longitude", "Sign"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount) {
        return QString(captions[section]);
    }
    return {};
}
