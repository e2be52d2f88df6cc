// The aspects by the planets' moieties: each aspect at the edge of its pair's
// allowance, just inside and just outside it, across the wrap at 0 degrees, and the
// aspects of a whole chart.

#include "chart/Aspects.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct TEdgeCase {
    std::string Name;
    TBody First;
    double FirstLongitude;
    TBody Second;
    double SecondLongitude;
    std::optional<TAspect> Expected;
};

std::ostream& operator<<(std::ostream& out, const TEdgeCase& edge) {
    return out << edge.Name;
}

constexpr double Tiny = 1e-9;

class AspectEdges : public testing::TestWithParam<TEdgeCase> {};

TEST_P(AspectEdges, HoldExactlyWithinTheTwoMoieties) {
    const TEdgeCase& edge = GetParam();
    const auto line =
        AspectBetween(edge.First, edge.FirstLongitude, edge.Second, edge.SecondLongitude);
    ASSERT_EQ(line.has_value(), edge.Expected.has_value());
    if (line) {
        EXPECT_EQ(line->Aspect, *edge.Expected);
        EXPECT_LE(line->Separation, PlanetMoiety(edge.First) + PlanetMoiety(edge.Second));
    }
}

// Sun and Moon 7.5 + 6 = 13.5; Mercury and Venus 3.5 + 3.5 = 7; Mars and Saturn
// 4 + 4.5 = 8.5; Jupiter and Saturn 9; Sun and Mercury 11.
INSTANTIATE_TEST_SUITE_P(
    Moieties, AspectEdges,
    testing::Values(
        TEdgeCase{"SunMoonConjunctionAt13_5", TBody::Sun, 10.0, TBody::Moon, 23.5,
                  TAspect::Conjunction},
        TEdgeCase{"SunMoonPastTheEdge", TBody::Sun, 10.0, TBody::Moon, 23.5 + 1e-6, std::nullopt},
        TEdgeCase{"SunMoonAcrossAries", TBody::Sun, 355.0, TBody::Moon, 8.0, TAspect::Conjunction},
        TEdgeCase{"MercuryVenusSextileInside", TBody::Mercury, 0.0, TBody::Venus, 67.0 - Tiny,
                  TAspect::Sextile},
        TEdgeCase{"MercuryVenusSextileOutside", TBody::Mercury, 0.0, TBody::Venus, 67.01,
                  std::nullopt},
        TEdgeCase{"MarsSaturnSquareBelow", TBody::Mars, 100.0, TBody::Saturn, 181.5,
                  TAspect::Square},
        TEdgeCase{"MarsSaturnSquareTooFarBelow", TBody::Mars, 100.0, TBody::Saturn, 181.49,
                  std::nullopt},
        TEdgeCase{"JupiterSaturnTrineAcrossTheWrap", TBody::Jupiter, 300.0, TBody::Saturn, 69.0,
                  TAspect::Trine},
        TEdgeCase{"JupiterSaturnOppositionFromBelow", TBody::Jupiter, 0.0, TBody::Saturn, 171.0,
                  TAspect::Opposition},
        TEdgeCase{"SunMercuryNoAspectBetween", TBody::Sun, 0.0, TBody::Mercury, 35.0, std::nullopt},
        TEdgeCase{"SunMercuryQuincunxIsNone", TBody::Sun, 0.0, TBody::Mercury, 150.0,
                  std::nullopt}),
    [](const testing::TestParamInfo<TEdgeCase>& param) { return param.param.Name; });

TEST(AspectOrbs, AreAlBirunisAndTheMoietiesTheirHalves) {
    const std::vector<std::pair<TBody, double>> orbs = {
        {TBody::Sun, 15.0}, {TBody::Moon, 12.0},   {TBody::Mercury, 7.0}, {TBody::Venus, 7.0},
        {TBody::Mars, 8.0}, {TBody::Jupiter, 9.0}, {TBody::Saturn, 9.0}};
    for (const auto& [planet, orb] : orbs) {
        EXPECT_EQ(PlanetOrb(planet), orb) << BodyName(planet);
        EXPECT_EQ(PlanetMoiety(planet), orb / 2.0) << BodyName(planet);
    }
}

TEST(ChartAspects, ListEachPairOnceEarlierPlanetFirst) {
    // Sun 0, Moon 92, Mercury 5, Venus 180, Mars 240, Jupiter 61, Saturn 200: Saturn
    // is 160 from the Sun (20 past the trine, 20 short of the opposition) and in no
    // aspect; the Moon is 148 from Mars and 31 from Jupiter, in none either.
    const std::array<double, KPlanetCount> longitudes = {0.0, 92.0, 5.0, 180.0, 240.0, 61.0, 200.0};
    std::vector<std::string> found;
    for (const TAspectLine& line : ChartAspects(longitudes)) {
        EXPECT_LT(static_cast<int>(line.First), static_cast<int>(line.Second));
        found.push_back(std::string(BodyName(line.First)) + " " +
                        std::string(KAspectNames[static_cast<std::size_t>(line.Aspect)]) + " " +
                        std::string(BodyName(line.Second)));
    }
    const std::vector<std::string> expected = {
        "Sun square Moon",         "Sun conjunction Mercury",  "Sun opposition Venus",
        "Sun trine Mars",          "Sun sextile Jupiter",      "Moon square Mercury",
        "Moon square Venus",       "Mercury opposition Venus", "Mercury trine Mars",
        "Mercury sextile Jupiter", "Venus sextile Mars",       "Venus trine Jupiter",
        "Mars opposition Jupiter"};
    EXPECT_EQ(found, expected);
}

} // namespace
