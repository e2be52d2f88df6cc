/*
 * Builds the list of points that a chart wheel places, paints and reads out. WheelPoints settles
 * the first house's sign once, then appends the angles, the planets, the Lots and the transits,
 * each with its glyph and a full sentence put together from name, position and house. Other code
 * refers to points by their index in this list, so the order of the groups matters. SignGlyph and
 * BodyGlyph supply the symbols, here and for the painting.
 */
#include "chartviews/WheelPoints.h"

#include "chart/Bodies.h"
#include "chart/Coordinates.h"

namespace {

// Asks for the text (not the emoji) form of a symbol.
const QChar KTextPresentation(0xFE0E);

// Indexed by TBody, so the order must follow that enum; its last entry is the lunar node's.
constexpr std::array<char16_t, KBodyCount> KBodyGlyphs = {
    u'\u2609', u'\u263D', u'\u263F', u'\u2640', u'\u2642', u'\u2643',
    u'\u2644', u'\u2645', u'\u2646', u'\u2647', u'\u260A'};
// Lots have no common glyphs but Fortune's: their names' first letters.
constexpr std::array<const char*, KLotCount> KLotMarks = {"\u2297", "Sp", "Er", "Ne",
                                                          "Co",     "Vi", "Nm"};

QString Position(double longitude) {
    return QString::fromStdString(ZodiacPositionText(longitude));
}

QString HouseText(const std::optional<int32_t>& firstSign, double longitude) {
    if (!firstSign) {
        return {};
    }
    // C++ keeps the sign of a remainder, so 12 is added before it is taken. With the Ascendant in
    // sign 10, a longitude in sign 1 gives (1 - 10 + 12) % 12 + 1 = house 4.
    const int32_t house = (SignOf(longitude) - *firstSign + 12) % 12 + 1;
    return ", house " + QString::number(house);
}

QString Named(std::string_view name) {
    // A string_view need not end in a null character, so its size is passed along.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

void AddAngles(const TChart& chart, const std::optional<int32_t>& houses,
               std::vector<TWheelPoint>& points) {
    points.push_back(
        {TWheelRing::Angle, 0, chart.Ascendant, false, "ASC",
         "Ascendant " + Position(chart.Ascendant) + HouseText(houses, chart.Ascendant)});
    // The Midheaven's house is worked out like any other point's: with whole signs it need not
    // fall in the tenth.
    points.push_back(
        {TWheelRing::Angle, 1, chart.Midheaven, false, "MC",
         "Midheaven " + Position(chart.Midheaven) + HouseText(houses, chart.Midheaven)});
}

void AddTransits(const TTransits& transits, const std::optional<int32_t>& houses,
                 std::vector<TWheelPoint>& points) {
    for (int32_t body = 0; body < KBodyCount; ++body) {
        const TBodyPlace& place = transits[static_cast<std::size_t>(body)];
        // The mean node always moves backwards, so marking it retrograde would tell the reader
        // nothing.
        const bool retrograde = place.Retrograde() && static_cast<TBody>(body) != TBody::MeanNode;
        points.push_back({TWheelRing::Transit, body, place.Longitude, retrograde,
                          BodyGlyph(static_cast<TBody>(body)),
                          "Transiting " + Named(BodyName(static_cast<TBody>(body))) + " " +
                              Position(place.Longitude) + (retrograde ? ", retrograde" : "") +
                              HouseText(houses, place.Longitude)});
    }
}

} // namespace

// Without an Ascendant the chart's Ascendant field is not read at all, and the empty result makes
// HouseText leave the house out.
std::optional<int32_t> FirstHouseSign(const TChart& chart, bool hasAscendant) {
    return hasAscendant ? std::optional<int32_t>(SignOf(chart.Ascendant)) : std::nullopt;
}

std::vector<TWheelPoint> WheelPoints(const TChart& chart, bool hasAscendant,
                                     const std::optional<TTransits>& transits) {
    const std::optional<int32_t> houses = FirstHouseSign(chart, hasAscendant);
    std::vector<TWheelPoint> points;
    // The angles take indexes 0 and 1 when present, so the planets start at 2, or at 0 without an
    // Ascendant. An index kept from one chart may therefore mean another point in the next.
    if (hasAscendant) {
        AddAngles(chart, houses, points);
    }
    const auto planets = PlanetLongitudes(chart);
    for (int32_t body = 0; body < KPlanetCount; ++body) {
        const double longitude = planets[static_cast<std::size_t>(body)];
        points.push_back({TWheelRing::Planet, body, longitude, false,
                          BodyGlyph(static_cast<TBody>(body)),
                          Named(BodyName(static_cast<TBody>(body))) + " " + Position(longitude) +
                              HouseText(houses, longitude)});
    }
    // The Lots are cast from the Ascendant: without it there are none.
    for (int32_t lot = 0; lot < (hasAscendant ? KLotCount : 0); ++lot) {
        const double longitude = chart.Lots[static_cast<std::size_t>(lot)];
        points.push_back({TWheelRing::Lot, lot, longitude, false,
                          QString::fromUtf8(KLotMarks[static_cast<std::size_t>(lot)]),
                          "Lot of " + Named(KLotNames[static_cast<std::size_t>(lot)]) + " " +
                              Position(longitude) + HouseText(houses, longitude)});
    }
    // Transits come last, so turning them on or off leaves the indexes of the chart's own points
    // unchanged.
    if (transits) {
        AddTransits(*transits, houses, points);
    }
    return points;
}

QString SignGlyph(int32_t sign) {
    // The twelve signs follow one another in Unicode from Aries at U+2648. Any sign number is
    // wrapped into 0..11 first: 13 gives Taurus, and -1 gives 11, Pisces.
    return QString(QChar(static_cast<char16_t>(0x2648 + ((sign % 12) + 12) % 12))) +
           KTextPresentation;
}

QString BodyGlyph(TBody body) {
    return QString(QChar(KBodyGlyphs[static_cast<std::size_t>(body)])) + KTextPresentation;
}
