// Reading the atlas file: the real file whole, and every kind of damage refused
// with its reason rather than read as a wrong atlas, never needing more memory
// than a few times the file's size.

#include "AllocationPeak.h"
#include "AtlasTestData.h"
#include "atlas/AtlasChecksum.h"
#include "atlas/PlaceSearch.h"

#include <gtest/gtest.h>
#include <random>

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

// A damaged file needs no more than this many times its size while it is read.
constexpr size_t MostMemoryPerByte = 3;

struct TDamage {
    const char* What;
    size_t At;         // where the bytes are changed or cut,
    bool FromEnd;      // counted from the file's end
    std::string Bytes; // what replaces them; empty: the file is cut there
    bool Sealed;       // the checksum made to fit the damage, as a made file's would
    const char* Reason;
};

void PrintTo(const TDamage& damage, std::ostream* out) {
    *out << damage.What;
}

std::string Damaged(const TDamage& damage) {
    std::string bytes = AtlasFileBytes();
    const size_t at = damage.FromEnd ? bytes.size() - damage.At : damage.At;
    if (damage.Bytes.empty()) {
        bytes.resize(at);
    } else if (at == bytes.size()) {
        bytes += damage.Bytes;
    } else {
        bytes.replace(at, damage.Bytes.size(), damage.Bytes);
    }
    return damage.Sealed ? SealedAtlas(std::move(bytes)) : bytes;
}

// The reason the bytes are refused for, and the most memory their reading held
// (beside the bytes themselves).
std::pair<std::string, size_t> Refusal(std::string_view bytes) {
    std::string file(bytes);
    ResetAllocationPeak();
    try {
        TAtlas::Read(std::move(file));
    } catch (const EAtlasError& error) {
        return {error.Message(), AllocationPeak()};
    }
    return {"read as an atlas", AllocationPeak()};
}

class DamagedFile : public testing::TestWithParam<TDamage> {};

TEST_P(DamagedFile, IsRefusedWithItsReason) {
    const TDamage& damage = GetParam();
    const std::string bytes = Damaged(damage);
    const auto [reason, memory] = Refusal(bytes);
    EXPECT_EQ(reason, damage.Reason);
    EXPECT_LE(memory, MostMemoryPerByte * bytes.size() + 4096);
}

// The header's eight numbers follow the magic (places at 24, keys at 28, index
// entries at 32); the index is the file's last part but for the checksum's 8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    testing::Values(
        TDamage{"empty", 0, false, "", false, "it is not an atlas file"},
        TDamage{"another file", 0, false, "PK\x03\x04", false, "it is not an atlas file"},
        TDamage{"a later format", 8, false, std::string("\x03\0\0\0", 4), false,
                "its format 3 is not known"},
        TDamage{"too many places", 24, false, std::string("\0\0\0\x7F", 4), false,
                "its header is damaged"},
        TDamage{"too many folds", 12, false, std::string("\x01\0\x01\0", 4), false,
                "its header is damaged"},
        TDamage{"cut in the header", 20, false, "", false, "the file ends early, in its header"},
        TDamage{"cut in the folding table", 200, false, "", false,
                "the file ends early, in its folding table"},
        TDamage{"cut in the index", 11, true, "", false, "the file ends early, in its index"},
        TDamage{"cut in the checksum", 3, true, "", false, "the file ends early, in its checksum"},
        TDamage{"bytes after the checksum", 0, true, "x", false, "it goes on past its index"},
        TDamage{"an index count past the file's end", 32, false, std::string("\0\0\0\x40", 4),
                false, "the file ends early, in its index"},
        TDamage{"a keys' size past the file's end", 28, false, std::string("\0\0\0\x40", 4), false,
                "the file ends early, in its keys"},
        TDamage{"more places than the file has", 24, false, std::string("\xFF\xFF\x03\0", 4), false,
                "a place is damaged"},
        TDamage{"an entry beyond the places", 12, true, std::string("\xFF\xFF\xFF\xFF", 4), true,
                "its index names a place that is not there"},
        TDamage{"an entry beyond its place's keys", 12, true, std::string("\xFF\x3F\0\0", 4), true,
                "its index names a place that is not there"},
        TDamage{"entries out of order", 12, true, std::string("\0\0\0\0", 4), false,
                "it is damaged (its checksum does not match)"},
        TDamage{"the checksum changed", 1, true, "\x55", false,
                "it is damaged (its checksum does not match)"}));

// Damage where it falls: every one of 200 flipped bits and 50 cuts of the real
// file is refused, whatever the reason, within the memory bound.
TEST(DamagedFile, EveryRandomFlipOrCutIsRefused) {
    std::string bytes = AtlasFileBytes();
    const size_t size = bytes.size();
    std::mt19937_64 random(26);
    std::uniform_int_distribution<size_t> position(0, size - 1);
    for (int flip = 0; flip < 200; ++flip) {
        const size_t at = position(random);
        const auto bit = static_cast<char>(1 << (random() % 8));
        bytes[at] ^= bit;
        const auto [reason, memory] = Refusal(bytes);
        EXPECT_NE(reason, "read as an atlas") << "a flip at byte " << at;
        EXPECT_LE(memory, MostMemoryPerByte * size) << "a flip at byte " << at;
        bytes[at] ^= bit;
    }
    for (int cut = 0; cut < 50; ++cut) {
        const size_t at = position(random);
        const auto [reason, memory] = Refusal(std::string_view(bytes).substr(0, at));
        EXPECT_NE(reason, "read as an atlas") << "cut at byte " << at;
        EXPECT_LE(memory, MostMemoryPerByte * size) << "cut at byte " << at;
    }
}

// A whole file sealed by the test's own hand reads as the real one does: the
// checksum is the file's last eight bytes and nothing else.
TEST(AtlasChecksum, IsTheLastEightBytesAndFindsEveryChangedWord) {
    const std::string bytes = AtlasFileBytes();
    EXPECT_EQ(SealedAtlas(bytes), bytes);
    const std::string_view body = std::string_view(bytes).substr(0, bytes.size() - 8);
    const uint64_t sum = AtlasChecksum(body);
    // Every bit of the first and the last words of the file, and of a word that is
    // not whole at its end.
    for (const size_t length : {body.size(), size_t{13}}) {
        std::string part(body.substr(0, length));
        const uint64_t whole = AtlasChecksum(part);
        for (const size_t at : {size_t{0}, length - 1}) {
            for (int bit = 0; bit < 8; ++bit) {
                part[at] = static_cast<char>(part[at] ^ (1 << bit));
                EXPECT_NE(AtlasChecksum(part), whole) << length << " bytes, at " << at;
                part[at] = static_cast<char>(part[at] ^ (1 << bit));
            }
        }
    }
    // The length counts: a zero byte more is another file.
    EXPECT_NE(AtlasChecksum(std::string(body) + '\0'), sum);
}

} // namespace
