/*
 * Parses an atlas file kept whole in one string and answers lookups from it. Read takes the
 * header, tables, places, keys and index in file order through one TReader; each step checks its
 * numbers against what earlier steps filled, so the order is fixed. Places, names and keys stay in
 * FBytes and are found by offsets, which stay right when the atlas is moved. An index entry packs
 * a place number above AtlasOffsetBits and an offset into that place's keys below.
 */
#include "atlas/Atlas.h"

#include "atlas/AtlasChecksum.h"

#include <cstring>

namespace {

const char Magic[8] = {'O', 'R', 'V', 'A', 'T', 'L', 'A', 'S'};
constexpr uint32_t FormatVersion = 2;
constexpr size_t PlaceBytes = 16;
// More characters than any script's letters and marks need folding.
constexpr uint32_t MostFolds = 0x10000;
constexpr int32_t MaxLatitude = 9000000;
constexpr int32_t MaxLongitude = 18000000;

// Starts at the last byte, the most significant: bytes 01 02 give 0x0201, or 513. The cast to
// unsigned char keeps bytes from 0x80 up from being sign-extended.
uint64_t LittleEndian(const char* bytes, int size) {
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

} // namespace

// Reads the file's little-endian fields in order; every read past the end throws.
class TAtlas::TReader {
public:
    explicit TReader(std::string_view bytes) : FBytes(bytes) {}

    std::string_view Bytes(size_t count, const char* what) {
        Need(count, what);
        const std::string_view bytes = FBytes.substr(FAt, count);
        FAt += count;
        return bytes;
    }
    // Throws unless count more bytes are there.
    void Need(size_t count, const char* what) const {
        // Compares with what is left rather than adding to FAt, so a huge count cannot wrap
        // around.
        if (count > FBytes.size() - FAt) {
            throw EAtlasError(std::string("the file ends early, in its ") + what);
        }
    }
    uint64_t Unsigned(int size, const char* what) {
        return LittleEndian(Bytes(static_cast<size_t>(size), what).data(), size);
    }
    uint64_t U64(const char* what) { return Unsigned(8, what); }
    uint32_t U32(const char* what) { return static_cast<uint32_t>(Unsigned(4, what)); }
    uint16_t U16(const char* what) { return static_cast<uint16_t>(Unsigned(2, what)); }
    int32_t I32(const char* what) { return static_cast<int32_t>(U32(what)); }
    // A text of at most 255 bytes, its length before it.
    std::string_view Short(const char* what) { return Bytes(Unsigned(1, what), what); }
    // count records, each its length in lengthSize bytes and then as many bytes:
    // the bytes they fill, and where each starts in them (and their end, last).
    std::string_view Records(uint32_t count, int lengthSize, std::vector<uint32_t>& starts,
                             const char* what) {
        // The length fields alone need this much, so a damaged count throws before starts is
        // resized for it.
        Need(size_t{count} * static_cast<size_t>(lengthSize), what);
        starts.resize(size_t{count} + 1);
        const size_t from = FAt;
        for (uint32_t i = 0; i < count; ++i) {
            // Starts point at the length field, not the text: with one-byte lengths, records "ab"
            // and "c" give 0, 3 and the end 5.
            starts[i] = static_cast<uint32_t>(FAt - from);
            Bytes(Unsigned(lengthSize, what), what);
        }
        starts[count] = static_cast<uint32_t>(FAt - from);
        return FBytes.substr(from, FAt - from);
    }
    size_t Left() const { return FBytes.size() - FAt; }
    bool AtEnd() const { return FAt == FBytes.size(); }

private:
    std::string_view FBytes;
    size_t FAt = 0;
};

TAtlas TAtlas::Read(std::string file) {
    TAtlas atlas;
    atlas.FBytes = std::move(file);
    // Taken after the move, so that the view looks into the atlas's own string.
    const std::string_view bytes = atlas.FBytes;
    TReader reader(bytes);
    if (bytes.size() < sizeof Magic || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        throw EAtlasError("it is not an atlas file");
    }
    reader.Bytes(sizeof Magic, "header");
    const uint32_t version = reader.U32("header");
    if (version != FormatVersion) {
        throw EAtlasError("its format " + std::to_string(version) + " is not known");
    }
    uint32_t counts[7];
    for (uint32_t& count : counts) {
        count = reader.U32("header");
    }
    const auto [folds, zones, regions, places, keyBytes, entries, reserved] = counts;
    // A place number must fit in the entry bits above the offset, and zones and regions are
    // numbered in 16 bits by each place.
    if (places >= (1u << (32 - AtlasOffsetBits)) || folds > MostFolds || zones > 0xFFFF ||
        regions > 0xFFFF || reserved != 0) {
        throw EAtlasError("its header is damaged");
    }
    atlas.FSource = reader.Short("header");
    atlas.ReadTables(reader, folds, zones, regions);
    atlas.ReadPlaces(reader, places);
    atlas.ReadKeys(reader, keyBytes);
    atlas.ReadEntries(reader, entries);
    // Measured before the checksum is read, so the sum covers every byte ahead of it. More than
    // eight bytes left is refused here; fewer makes U64 throw.
    const size_t checked = bytes.size() - reader.Left();
    if (reader.Left() > sizeof(uint64_t)) {
        throw EAtlasError("it goes on past its index");
    }
    if (reader.U64("checksum") != AtlasChecksum(bytes.substr(0, checked))) {
        throw EAtlasError("it is damaged (its checksum does not match)");
    }
    return atlas;
}

// The folding table comes first because the country and region keys below are folded with it.
void TAtlas::ReadTables(TReader& reader, uint32_t folds, uint32_t zones, uint32_t regions) {
    for (uint32_t i = 0; i < folds; ++i) {
        const uint32_t codePoint = reader.U32("folding table");
        FFolding.Add(codePoint, std::string(reader.Short("folding table")));
    }
    for (uint32_t i = 0; i < zones; ++i) {
        FZones.emplace_back(reader.Short("zones"));
    }
    for (uint32_t i = 0; i < regions; ++i) {
        const std::string code(reader.Bytes(2, "regions"));
        size_t country = 0;
        // Regions of one country share one entry, found by its two-byte code. The code also serves
        // as the country's name until SetCountryName replaces it.
        while (country < FCountries.size() && FCountries[country].Code != code) {
            ++country;
        }
        if (country == FCountries.size()) {
            FCountries.push_back({code, code, FFolding.Fold(code).value_or("")});
        }
        // Braced initialisers are evaluated left to right, so the two texts are read in file
        // order.
        TAtlasRegion region{static_cast<uint16_t>(country),
                            std::string(reader.Short("regions")),
                            std::string(reader.Short("regions")),
                            {}};
        region.Key = FFolding.Fold(region.Name).value_or("");
        FRegions.push_back(std::move(region));
    }
}

void TAtlas::ReadPlaces(TReader& reader, uint32_t count) {
    // A name's length at least after each place: all there before any is kept.
    reader.Need(size_t{count} * (PlaceBytes + 1), "places");
    const std::string_view records = reader.Bytes(size_t{count} * PlaceBytes, "places");
    FCount = count;
    // Place finds its record through FPlacesAt, so this must be set before the loop calls it.
    FPlacesAt = static_cast<size_t>(records.data() - FBytes.data());
    for (uint32_t i = 0; i < count; ++i) {
        // Zone and region numbers are checked once here, so later lookups can index the tables
        // with them directly.
        const TAtlasPlace place = Place(i);
        if (place.Latitude < -MaxLatitude || place.Latitude > MaxLatitude ||
            place.Longitude < -MaxLongitude || place.Longitude > MaxLongitude ||
            place.Zone >= FZones.size() || place.Region >= FRegions.size()) {
            throw EAtlasError("a place is damaged");
        }
    }
    FNamesAt =
        static_cast<size_t>(reader.Records(count, 1, FNameStart, "names").data() - FBytes.data());
}

// Each place's keys, its folded name first, every key ended by a NUL.
void TAtlas::ReadKeys(TReader& reader, uint32_t size) {
    const std::string_view keys = reader.Bytes(size, "keys");
    // A reader of its own confines the key records to their block: a wrong length cannot run on
    // into the index, and bytes left over are refused.
    TReader records(keys);
    records.Records(static_cast<uint32_t>(FCount), 2, FKeyStart, "keys");
    if (!records.AtEnd()) {
        throw EAtlasError("the keys are damaged");
    }
    // The smallest record accepted is three bytes: the two-byte length and a lone NUL.
    for (uint32_t place = 0; place < FCount; ++place) {
        // An entry's text ends at its key's NUL, never in the next place's.
        if (FKeyStart[place + 1] - FKeyStart[place] <= 2 ||
            keys[FKeyStart[place + 1] - 1] != '\0') {
            throw EAtlasError("a place's keys are damaged");
        }
    }
    FKeysAt = static_cast<size_t>(keys.data() - FBytes.data());
}

void TAtlas::ReadEntries(TReader& reader, uint32_t count) {
    const std::string_view index = reader.Bytes(size_t{count} * 4, "index");
    FEntries.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        const auto entry = static_cast<uint32_t>(LittleEndian(index.data() + size_t{i} * 4, 4));
        const uint32_t place = entry >> AtlasOffsetBits;
        // The place is tested first, since it indexes FKeyStart. The 2 is the record's length
        // field: keys "paris" and NUL make a record of 8 bytes, so offset 5, the NUL, passes and
        // offset 6 throws.
        if (place >= FCount ||
            (entry & AtlasOffsetMask) + 2 >= FKeyStart[place + 1] - FKeyStart[place]) {
            throw EAtlasError("its index names a place that is not there");
        }
        FEntries[i] = entry;
    }
}

// Decodes the 16-byte record at each call; the casts to int32_t bring back negative coordinates.
// The place must be below FCount, which is not checked here.
TAtlasPlace TAtlas::Place(uint32_t place) const {
    const char* at = FBytes.data() + FPlacesAt + size_t{place} * PlaceBytes;
    return {static_cast<int32_t>(LittleEndian(at, 4)),
            static_cast<int32_t>(LittleEndian(at + 4, 4)),
            static_cast<uint32_t>(LittleEndian(at + 8, 4)),
            static_cast<uint16_t>(LittleEndian(at + 12, 2)),
            static_cast<uint16_t>(LittleEndian(at + 14, 2))};
}

// Filled at the first call and kept. Places are added in the order of their numbers.
const TNearestPlaces& TAtlas::Nearest() const {
    if (!FNearestFilled) {
        FNearest.Reserve(FCount);
        for (uint32_t place = 0; place < FCount; ++place) {
            FNearest.Add(Latitude(place), Longitude(place));
        }
        FNearestFilled = true;
    }
    return FNearest;
}

// Skips the one-byte length at the record's start.
std::string_view TAtlas::Name(uint32_t place) const {
    return {FBytes.data() + FNamesAt + FNameStart[place] + 1,
            FNameStart[place + 1] - FNameStart[place] - 1};
}

// Skips the two-byte length; the view still includes the NUL after each key, the last one too.
std::string_view TAtlas::Keys(uint32_t place) const {
    return {FBytes.data() + FKeysAt + FKeyStart[place] + 2,
            FKeyStart[place + 1] - FKeyStart[place] - 2};
}

const char* TAtlas::EntryStart(uint32_t entry) const {
    return FBytes.data() + FKeysAt + FKeyStart[entry >> AtlasOffsetBits] + 2 +
           (entry & AtlasOffsetMask);
}

// The text runs from the entry's offset to the next NUL. ReadKeys made sure that each place's keys
// end in one, so strlen stops within them.
std::string_view TAtlas::EntryText(uint32_t entry) const {
    const char* start = EntryStart(entry);
    return std::string_view(start, std::strlen(start));
}

// The region is left out when it is empty or repeats the place: Geneva in region Geneva gives
// "Geneva, Switzerland".
std::string TAtlas::FullName(uint32_t place) const {
    std::string name(Name(place));
    const TAtlasRegion& region = Region(place);
    if (!region.Name.empty() && region.Name != name) {
        name += ", " + region.Name;
    }
    return name + ", " + FCountries[region.Country].Name;
}

// Name and key change together, so that the key always matches the name shown. A code that no
// region uses changes nothing.
void TAtlas::SetCountryName(const std::string& code, const std::string& name) {
    for (TAtlasCountry& country : FCountries) {
        if (country.Code == code) {
            country.Name = name;
            country.Key = FFolding.Fold(name).value_or("");
        }
    }
}
