// The nearest place by the k-d tree against a scan of every place, and a few
// coordinates with the place a user expects.

#include "AtlasTestData.h"

#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace {

// Checks the tree search of TAtlas::Nearest() against a plain scan, then against chosen places, an
// empty tree and known distances. ScanNearest is the reference: it measures GreatCircleKm to every
// place, and its start of 1e9 km is beyond any distance on Earth, so the first place replaces it.
// On equal distances the lower index stays.
TNearest ScanNearest(const TAtlas& atlas, double latitude, double longitude) {
    TNearest best{0, 1e9};
    for (uint32_t place = 0; place < atlas.Count(); ++place) {
        const double km =
            GreatCircleKm(latitude, longitude, atlas.Latitude(place), atlas.Longitude(place));
        if (km < best.DistanceKm) {
            best = {place, km};
        }
    }
    return best;
}

TEST(NearestPlace, AgreesWithAScanOfEveryPlaceAnywhereOnEarth) {
    const TAtlas& atlas = RealAtlas();
    std::mt19937 random(17);
    std::uniform_real_distribution<double> sine(-1.0, 1.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    // The poles and both sides of the 180th meridian, where places close together can have very
    // different longitudes.
    std::vector<std::pair<double, double>> points = {
        {90.0, 0.0}, {-90.0, 0.0}, {0.0, 180.0}, {0.0, -180.0}, {-16.5, 179.99}, {64.8, -179.9}};
    for (int i = 0; i < 300; ++i) {
        // The arcsine of an even sine spreads the points evenly over the sphere; even latitudes
        // would crowd them at the poles. A sine of 0.5 gives latitude 30.
        points.emplace_back(std::asin(sine(random)) * 180.0 / std::numbers::pi, longitude(random));
    }
    for (const auto& [lat, lon] : points) {
        const TNearest scan = ScanNearest(atlas, lat, lon);
        const std::optional<TNearest> tree = atlas.Nearest().Nearest(lat, lon);
        ASSERT_TRUE(tree);
        // The tree's float vectors may pick a place a metre nearer or farther.
        EXPECT_NEAR(tree->DistanceKm, scan.DistanceKm, 0.005) << lat << ", " << lon;
        // Measures again to the place returned, so a right distance with a wrong index is caught.
        // The index is not compared with the scan's, as two places may be almost equally far.
        EXPECT_NEAR(
            GreatCircleKm(lat, lon, atlas.Latitude(tree->Place), atlas.Longitude(tree->Place)),
            tree->DistanceKm, 0.005);
    }
}

struct TNearestCase {
    double Latitude;
    double Longitude;
    const char* Name;
    const char* Zone;
    double Km;
};

void PrintTo(const TNearestCase& c, std::ostream* out) {
    *out << c.Name;
}

class NearestTo : public testing::TestWithParam<TNearestCase> {};

TEST_P(NearestTo, IsTheExpectedPlaceAtItsDistance) {
    const TNearestCase& expected = GetParam();
    const TAtlas& atlas = RealAtlas();
    const std::optional<TNearest> found =
        atlas.Nearest().Nearest(expected.Latitude, expected.Longitude);
    ASSERT_TRUE(found);
    EXPECT_EQ(atlas.Name(found->Place), expected.Name);
    EXPECT_EQ(atlas.Zone(found->Place), expected.Zone);
    EXPECT_NEAR(found->DistanceKm, expected.Km, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Places, NearestTo,
    testing::Values(TNearestCase{53.0 + 25.0 / 60, -(2.0 + 59.0 / 60), "Liverpool", "Europe/London",
                                 0.77},
                    TNearestCase{-33.86785, 151.20732, "Sydney", "Australia/Sydney", 0.0},
                    TNearestCase{50.0 + 56.0 / 60, 6.0 + 57.0 / 60, "Köln", "Europe/Berlin", 0.0}));

TEST(NearestPlace, NoneInAnEmptyAtlas) {
    // A default-made tree must answer with no value, not with place 0.
    EXPECT_FALSE(TNearestPlaces().Nearest(0.0, 0.0));
}

TEST(GreatCircle, KnownDistances) {
    // London to Paris about 344 km; a quarter of the equator; antipodes.
    EXPECT_NEAR(GreatCircleKm(51.50853, -0.12574, 48.85341, 2.3488), 343.5, 1.0);
    EXPECT_NEAR(GreatCircleKm(0.0, 0.0, 0.0, 90.0), EarthRadiusKm * std::numbers::pi / 2, 1e-6);
    // The latitude changes sign and the longitude moves by 180, from 20 to -160, so half the
    // circumference lies between.
    EXPECT_NEAR(GreatCircleKm(10.0, 20.0, -10.0, -160.0), EarthRadiusKm * std::numbers::pi, 1e-3);
}

} // namespace
