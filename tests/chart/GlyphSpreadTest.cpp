// The spreading of crowded glyphs: a stellium spread to the gap around its mean and in
// its order, lone points left where they are, a group across 0 degrees, and a circle
// too full for the gap.

#include "chart/GlyphSpread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

double Arc(double from, double to) {
    return std::remainder(to - from, 360.0);
}

// The least arc between any two of the angles.
double LeastArc(const std::vector<double>& angles) {
    double least = 360.0;
    for (std::size_t a = 0; a < angles.size(); ++a) {
        for (std::size_t b = a + 1; b < angles.size(); ++b) {
            least = std::min(least, std::fabs(Arc(angles[a], angles[b])));
        }
    }
    return least;
}

TEST(GlyphSpread, SpreadsAStelliumToTheGapAroundItsMeanInItsOrder) {
    // Five planets within 4 degrees of Capricorn, given out of order, and two alone.
    const std::vector<double> longitudes = {282.0, 280.0, 283.5, 281.0, 280.5, 100.0, 190.0};
    const std::vector<double> spread = SpreadGlyphs(longitudes, 6.0);
    ASSERT_EQ(spread.size(), longitudes.size());
    EXPECT_NEAR(LeastArc(spread), 6.0, 1e-9);
    // In longitude order: 280, 280.5, 281, 282, 283.5 about their mean 281.4.
    const std::vector<std::size_t> order = {1, 4, 3, 0, 2};
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_NEAR(spread[order[k]], 281.4 + 6.0 * (static_cast<double>(k) - 2.0), 1e-9) << k;
    }
    EXPECT_EQ(spread[5], 100.0);
    EXPECT_EQ(spread[6], 190.0);
}

TEST(GlyphSpread, MergesGroupsThatTheSpreadingBringsTogether) {
    // Two pairs 8 apart: each pair spread to 6 would touch the other, so all four move
    // as one group around their mean.
    const std::vector<double> spread = SpreadGlyphs({10.0, 11.0, 19.0, 20.0}, 6.0);
    EXPECT_NEAR(LeastArc(spread), 6.0, 1e-9);
    EXPECT_NEAR(spread[0], 6.0, 1e-9);
    EXPECT_NEAR(spread[3], 24.0, 1e-9);
}

TEST(GlyphSpread, SpreadsAGroupAcrossTheStartOfAries) {
    const std::vector<double> spread = SpreadGlyphs({359.0, 1.0, 0.5, 180.0}, 5.0);
    EXPECT_NEAR(LeastArc(spread), 5.0, 1e-9);
    // Mean 0.1667 (359 taken as -1): 359 goes first, then 0.5, then 1.
    EXPECT_NEAR(Arc(0.0, spread[0]), 0.5 / 3.0 - 5.0, 1e-9);
    EXPECT_NEAR(Arc(0.0, spread[2]), 0.5 / 3.0, 1e-9);
    EXPECT_NEAR(Arc(0.0, spread[1]), 0.5 / 3.0 + 5.0, 1e-9);
    EXPECT_EQ(spread[3], 180.0);
    for (double angle : spread) {
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, 360.0);
    }
}

TEST(GlyphSpread, SharesAFullCircleEvenly) {
    std::vector<double> longitudes(40);
    std::iota(longitudes.begin(), longitudes.end(), 0.0);
    const std::vector<double> spread = SpreadGlyphs(longitudes, 10.0);
    EXPECT_NEAR(LeastArc(spread), 9.0, 1e-9);
    EXPECT_TRUE(SpreadGlyphs({}, 5.0).empty());
}

} // namespace
