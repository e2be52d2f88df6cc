// Reading the atlas file: the real file whole, and every kind of damage refused
// with its reason rather than read as a wrong atlas.

#include "AtlasTestData.h"
#include "atlas/PlaceSearch.h"

#include <gtest/gtest.h>

namespace {

// Reads the real atlas file through TAtlas::Read and checks both outcomes: an atlas with plausible
// contents, or an EAtlasError with one exact reason. The first two tests read the bytes as they
// are. The parameterized one takes a fresh copy of them, changes or cuts it at one spot as a
// TDamage tells, and expects Read to throw.
TEST(AtlasFile, HoldsGeoNamesPlacesWithTheirZonesAndRegions) {
    const TAtlas& atlas = RealAtlas();
    EXPECT_GT(atlas.Count(), 195000U);
    EXPECT_GT(atlas.Entries().size(), atlas.Count());
    EXPECT_GT(atlas.Zones().size(), 350U);
    EXPECT_GT(atlas.Regions().size(), 3000U);
    EXPECT_EQ(atlas.Source().rfind("GeoNames cities500 of 20", 0), 0U) << atlas.Source();
    // A step of 997 samples the places instead of checking each: of 195001 places it would look at
    // 196.
    for (uint32_t place = 0; place < atlas.Count(); place += 997) {
        EXPECT_FALSE(atlas.Name(place).empty());
        EXPECT_EQ(atlas.Zone(place).find(' '), std::string::npos);
        EXPECT_LE(std::abs(atlas.Latitude(place)), 90.0);
    }
}

TEST(AtlasFile, CountriesAreNamedByTheirCodesUntilNamed) {
    // Reads an atlas of its own, because RealAtlas() is shared, const and already has GB named.
    TAtlas atlas = TAtlas::Read(AtlasFileBytes());
    const uint32_t place = SearchPlaces(atlas, "London").front();
    EXPECT_EQ(atlas.FullName(place), "London, England, GB");
    atlas.SetCountryName("GB", "United Kingdom");
    EXPECT_EQ(atlas.FullName(place), "London, England, United Kingdom");
}

// One way to spoil the file. Bytes with zeros in them need an explicit length: four zeros as a
// plain literal would make an empty string, and so a cut instead of a change.
struct TDamage {
    const char* What;
    size_t At;         // where the bytes are changed or cut,
    bool FromEnd;      // counted from the file's end
    std::string Bytes; // what replaces them; empty: the file is cut there
    const char* Reason;
};

void PrintTo(const TDamage& damage, std::ostream* out) {
    *out << damage.What;
}

class DamagedFile : public testing::TestWithParam<TDamage> {};

TEST_P(DamagedFile, IsRefusedWithItsReason) {
    const TDamage& damage = GetParam();
    std::string bytes = AtlasFileBytes();
    // At 0 from the end is the file's size, the spot just past the last byte, where bytes are
    // appended below.
    const size_t at = damage.FromEnd ? bytes.size() - damage.At : damage.At;
    if (damage.Bytes.empty()) {
        bytes.resize(at);
    } else if (at == bytes.size()) {
        bytes += damage.Bytes;
    } else {
        // Overwrites as many bytes as it puts in, so the length stays the same and the reason
        // comes from the changed value.
        bytes.replace(at, damage.Bytes.size(), damage.Bytes);
    }
    try {
        TAtlas::Read(bytes);
        FAIL() << "read";
    } catch (const EAtlasError& error) {
        EXPECT_EQ(error.Message(), damage.Reason);
    }
}

// The header's eight numbers follow the magic; the index is the file's last part.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    testing::Values(
        TDamage{"empty", 0, false, "", "it is not an atlas file"},
        TDamage{"another file", 0, false, "PK\x03\x04", "it is not an atlas file"},
        TDamage{"a later format", 8, false, std::string("\x02\0\0\0", 4),
                "its format 2 is not known"},
        TDamage{"too many places", 24, false, std::string("\0\0\0\x7F", 4),
                "its header is damaged"},
        TDamage{"cut in the header", 20, false, "", "the file ends early, in its header"},
        TDamage{"cut in the folding table", 200, false, "",
                "the file ends early, in its folding table"},
        TDamage{"cut in the index", 3, true, "", "the file ends early, in its index"},
        TDamage{"bytes after the index", 0, true, "x", "it goes on past its index"},
        TDamage{"an entry beyond the places", 4, true, std::string("\xFF\xFF\xFF\xFF", 4),
                "its index names a place that is not there"},
        TDamage{"entries out of order", 4, true, std::string("\0\0\0\0", 4),
                "its index is out of order"}));

} // namespace
