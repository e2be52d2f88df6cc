#pragma once
// The points a chart wheel draws, in the order the keyboard and screen readers step
// through them: the Ascendant and the Midheaven (where the chart has them), the
// seven planets, the seven Lots, then the transits. Each with its glyph, its exact
// longitude, and its whole text: "Sun 0°37' Capricorn, house 2", "Lot of Fortune
// 29°55' Aquarius, house 11", "Transiting Mars 3°10' Leo, retrograde, house 5".
//
// Houses are whole signs counted from the Ascendant's sign; without an Ascendant
// (a chart at a pole) no point has a house, and there are no angles and no Lots.

#include "chart/Chart.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

enum class TWheelRing : int32_t { Angle, Planet, Lot, Transit };

struct TWheelPoint {
    TWheelRing Ring;
    int32_t Index; // TBody for planets and transits, TLot for Lots, 0 ASC / 1 MC
    double Longitude;
    bool Retrograde;
    QString Glyph;
    QString Text;
};

using TTransits = std::array<TBodyPlace, KBodyCount>;

// The chart's whole sign houses start from this sign; none without an Ascendant.
std::optional<int32_t> FirstHouseSign(const TChart& chart, bool hasAscendant);

std::vector<TWheelPoint> WheelPoints(const TChart& chart, bool hasAscendant,
                                     const std::optional<TTransits>& transits);

// The Unicode sign glyph in text presentation (with U+FE0E), 0 = Aries.
QString SignGlyph(int32_t sign);
// The body's glyph in text presentation.
QString BodyGlyph(TBody body);
