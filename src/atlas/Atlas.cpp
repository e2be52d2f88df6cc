/*
 * Parses the bytes of an atlas file into tables that refer to one another by number: an index
 * entry leads to a place, a place to its zone and region, a region to its country. Read drives the
 * work, and the Read... steps must keep their order, since they share one reader and each checks
 * its numbers against tables filled before. Names and keys are packed into one string each, with a
 * list of starts that is one longer than the list of places. The accessors index without checks
 * and rely on what Read has verified.
 */
#include "atlas/Atlas.h"

#include <cstring>

namespace {

const char Magic[8] = {'O', 'R', 'V', 'A', 'T', 'L', 'A', 'S'};
constexpr uint32_t FormatVersion = 1;
constexpr int32_t MaxLatitude = 9000000;
constexpr int32_t MaxLongitude = 18000000;

} // namespace

// Reads the file's little-endian fields in order; every read past the end throws.
class TAtlas::TReader {
public:
    explicit TReader(std::string_view bytes) : FBytes(bytes) {}

    std::string_view Bytes(size_t count, const char* what) {
        // FAt never passes the end, so this subtraction cannot wrap, whereas FAt + count could for
        // a huge count.
        if (count > FBytes.size() - FAt) {
            throw EAtlasError(std::string("the file ends early, in its ") + what);
        }
        const std::string_view bytes = FBytes.substr(FAt, count);
        FAt += count;
        return bytes;
    }
    uint32_t Unsigned(int size, const char* what) {
        const std::string_view bytes = Bytes(static_cast<size_t>(size), what);
        uint32_t value = 0;
        // The last byte is the highest, so it goes in first: the bytes 01 02 give 2, then 2 * 256
        // + 1 = 513.
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
        }
        return value;
    }
    uint32_t U32(const char* what) { return Unsigned(4, what); }
    uint16_t U16(const char* what) { return static_cast<uint16_t>(Unsigned(2, what)); }
    int32_t I32(const char* what) { return static_cast<int32_t>(U32(what)); }
    // A text of at most 255 bytes, its length before it.
    std::string_view Short(const char* what) { return Bytes(Unsigned(1, what), what); }
    bool AtEnd() const { return FAt == FBytes.size(); }

private:
    std::string_view FBytes;
    size_t FAt = 0;
};

TAtlas TAtlas::Read(std::string_view bytes) {
    TReader reader(bytes);
    // The size is tested first, as memcmp would otherwise read past the end of a short text.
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
    const auto [folds, zones, regions, places, extraPlaces, entries, reserved] = counts;
    // A place number must fit the 18 bits an index entry leaves above its offset (at most 262143),
    // and zone and region numbers must fit the 16-bit fields of a place.
    if (places >= (1u << (32 - AtlasOffsetBits)) || zones > 0xFFFF || regions > 0xFFFF ||
        reserved != 0) {
        throw EAtlasError("its header is damaged");
    }
    TAtlas atlas;
    atlas.FSource = reader.Short("header");
    atlas.ReadTables(reader, folds, zones, regions);
    atlas.ReadPlaces(reader, places);
    atlas.ReadKeys(reader, extraPlaces);
    atlas.ReadEntries(reader, entries);
    if (!reader.AtEnd()) {
        throw EAtlasError("it goes on past its index");
    }
    // Added in the order of FPlaces, so that the numbers FNearest gives back are place numbers.
    atlas.FNearest.Reserve(atlas.FPlaces.size());
    for (const TAtlasPlace& place : atlas.FPlaces) {
        atlas.FNearest.Add(place.Latitude * 1e-5, place.Longitude * 1e-5);
    }
    return atlas;
}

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
        // Countries are numbered as their codes first turn up. A region adds at most one, so their
        // number fits 16 bits as the regions' does.
        size_t country = 0;
        while (country < FCountries.size() && FCountries[country].Code != code) {
            ++country;
        }
        if (country == FCountries.size()) {
            // Until SetCountryName is called, the code serves as the name and is what a search can
            // match.
            FCountries.push_back({code, code, FFolding.Fold(code).value_or("")});
        }
        // Initializers in braces are evaluated from left to right, so the code is read before the
        // name.
        TAtlasRegion region{static_cast<uint16_t>(country),
                            std::string(reader.Short("regions")),
                            std::string(reader.Short("regions")),
                            {}};
        region.Key = FFolding.Fold(region.Name).value_or("");
        FRegions.push_back(std::move(region));
    }
}

void TAtlas::ReadPlaces(TReader& reader, uint32_t count) {
    FPlaces.resize(count);
    for (TAtlasPlace& place : FPlaces) {
        place.Latitude = reader.I32("places");
        place.Longitude = reader.I32("places");
        place.Population = reader.U32("places");
        place.Zone = reader.U16("places");
        place.Region = reader.U16("places");
        // Zone() and Region() index their tables with these numbers unchecked, so a bad one has to
        // stop here.
        if (place.Latitude < -MaxLatitude || place.Latitude > MaxLatitude ||
            place.Longitude < -MaxLongitude || place.Longitude > MaxLongitude ||
            place.Zone >= FZones.size() || place.Region >= FRegions.size()) {
            throw EAtlasError("a place is damaged");
        }
    }
    FNameStart.reserve(count + 1);
    // Names average some 11 bytes; the string is cut to its size once read.
    FNames.reserve(size_t{count} * 12);
    for (uint32_t i = 0; i < count; ++i) {
        // Name i runs from start i to start i + 1: "Ely" and "York" give the starts 0, 3 and 7.
        // The closing start after the loop ends the last name.
        FNameStart.push_back(static_cast<uint32_t>(FNames.size()));
        FNames += reader.Short("names");
    }
    FNameStart.push_back(static_cast<uint32_t>(FNames.size()));
    FNames.shrink_to_fit();
}

// Each place's keys: its name folded as the index folded it, then the other names
// the file lists for it.
void TAtlas::ReadKeys(TReader& reader, uint32_t extraPlaces) {
    FKeys.reserve(FNames.size() * 3 / 2);
    FKeyStart.reserve(FPlaces.size() + 1);
    // The number of the next place with other names. UINT32_MAX stands for no more, as place
    // numbers stay far below it.
    uint32_t nextExtra = extraPlaces > 0 ? reader.U32("keys") : UINT32_MAX;
    for (uint32_t place = 0; place < FPlaces.size(); ++place) {
        FKeyStart.push_back(static_cast<uint32_t>(FKeys.size()));
        if (!FFolding.FoldOnto(FKeys, Name(place))) {
            throw EAtlasError("a name is not UTF-8");
        }
        FKeys += '\0';
        if (nextExtra == place) {
            const std::string_view keys = reader.Bytes(reader.U16("keys"), "keys");
            // A block without its closing NUL would run into the next place's keys, and
            // EntryStart's texts would no longer end within their own place.
            if (!keys.empty() && keys.back() != '\0') {
                throw EAtlasError("a place's keys are damaged");
            }
            FKeys += keys;
            nextExtra = --extraPlaces > 0 ? reader.U32("keys") : UINT32_MAX;
        } else if (nextExtra < place) {
            throw EAtlasError("the keys are out of order");
        }
    }
    // Still waiting after the last place: the number listed is beyond the places or repeats the
    // last one.
    if (extraPlaces > 0) {
        throw EAtlasError("the keys name a place that is not there");
    }
    FKeyStart.push_back(static_cast<uint32_t>(FKeys.size()));
    FKeys.shrink_to_fit();
}

void TAtlas::ReadEntries(TReader& reader, uint32_t count) {
    FEntries.resize(count);
    FEntryPopulations.reserve(count);
    const char* previous = "";
    for (uint32_t& entry : FEntries) {
        entry = reader.U32("index");
        // Entry 81923 is 5 * 16384 + 3: offset 3 in the keys of place 5.
        const uint32_t place = entry >> AtlasOffsetBits;
        // The place is tested first because FKeyStart[place + 1] exists for known places alone.
        if (place >= FPlaces.size() ||
            (entry & AtlasOffsetMask) >= FKeyStart[place + 1] - FKeyStart[place]) {
            throw EAtlasError("its index names a place that is not there");
        }
        // Each text ends at its key's NUL, so C's comparison of strings is the order.
        const char* text = EntryStart(entry);
        // Equal texts may follow one another, as many places share a name. The binary searches of
        // the place search depend on this order.
        if (std::strcmp(previous, text) > 0) {
            throw EAtlasError("its index is out of order");
        }
        // The pointer stays good through the loop because FKeys no longer changes once ReadKeys is
        // done.
        previous = text;
        FEntryPopulations.push_back(FPlaces[place].Population);
    }
}

std::string_view TAtlas::Name(uint32_t place) const {
    return std::string_view(FNames).substr(FNameStart[place],
                                           FNameStart[place + 1] - FNameStart[place]);
}

std::string_view TAtlas::Keys(uint32_t place) const {
    return std::string_view(FKeys).substr(FKeyStart[place],
                                          FKeyStart[place + 1] - FKeyStart[place]);
}

const char* TAtlas::EntryStart(uint32_t entry) const {
    // Points into FKeys itself. The NUL that closes the key makes it usable as a C string.
    return FKeys.data() + FKeyStart[entry >> AtlasOffsetBits] + (entry & AtlasOffsetMask);
}

std::string_view TAtlas::EntryText(uint32_t entry) const {
    const char* start = EntryStart(entry);
    return std::string_view(start, std::strlen(start));
}

std::string TAtlas::FullName(uint32_t place) const {
    std::string name(Name(place));
    const TAtlasRegion& region = Region(place);
    if (!region.Name.empty() && region.Name != name) {
        name += ", " + region.Name;
    }
    return name + ", " + FCountries[region.Country].Name;
}

// Folds the new name as well, so that searches match it from then on. A code that no region uses
// changes nothing.
void TAtlas::SetCountryName(const std::string& code, const std::string& name) {
    for (TAtlasCountry& country : FCountries) {
        if (country.Code == code) {
            country.Name = name;
            country.Key = FFolding.Fold(name).value_or("");
        }
    }
}
