#pragma once
// The atlas: GeoNames' populated places of at least 500 inhabitants, read from the
// program's atlas file (written by scripts/make-atlas), with the index its search
// and its nearest-place look-up use.
//
// A place has its name (UTF-8), latitude and longitude (degrees, north and east
// positive, to 1e-5 degree), population, IANA time zone and first-level region; a
// region has its country's ISO code. Country names are not in the file: the caller
// hands them over (SetCountryName), as its locale library names them.
//
// Read checks the whole file and throws EAtlasError with the reason ("the file ends
// early", "it is damaged (its checksum does not match)", ...) when it is not an
// atlas of this format; a TAtlas that exists is whole. Every count and offset is
// checked against the bytes that are there before anything is allocated or read, so
// that no file, however damaged or made, needs more memory than some three times its
// size and a few megabytes for its tables of zones and regions.
// The search keys are stored folded by the file's writer; the checksum stands for
// the index's order, which is not checked again.

#include "atlas/Folding.h"
#include "atlas/NearestPlaces.h"
#include "rtl/Errors.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class EAtlasError : public Exception {
public:
    using Exception::Exception;
};

struct TAtlasPlace {
    int32_t Latitude = 0;  // 1e-5 degree
    int32_t Longitude = 0; // 1e-5 degree
    uint32_t Population = 0;
    uint16_t Zone = 0;
    uint16_t Region = 0;
};

struct TAtlasRegion {
    uint16_t Country = 0;
    std::string Code; // GeoNames' admin1 code: "ENG", "TX", "08"
    std::string Name; // empty where GeoNames names none
    std::string Key;  // the name folded
};

struct TAtlasCountry {
    std::string Code; // ISO 3166 alpha-2
    std::string Name; // the code until a name is set
    std::string Key;
};

// An index entry: the place in its upper bits, the offset of a word in the place's
// keys in its lower bits.
constexpr int AtlasOffsetBits = 14;
constexpr uint32_t AtlasOffsetMask = (1u << AtlasOffsetBits) - 1;

class TAtlas {
public:
    // The atlas of the file's bytes, which it keeps: its places, names and keys are
    // read where they lie, so that reading it allocates little beside them.
    static TAtlas Read(std::string file);

    size_t Count() const { return FCount; }
    // Read from the file's bytes each time: a search reads few places.
    TAtlasPlace Place(uint32_t place) const;
    std::string_view Name(uint32_t place) const;
    double Latitude(uint32_t place) const { return Place(place).Latitude * 1e-5; }
    double Longitude(uint32_t place) const { return Place(place).Longitude * 1e-5; }
    const std::string& Zone(uint32_t place) const { return FZones[Place(place).Zone]; }
    const TAtlasRegion& Region(uint32_t place) const { return FRegions[Place(place).Region]; }
    const TAtlasCountry& Country(uint32_t place) const { return FCountries[Region(place).Country]; }
    // "Liverpool, England, United Kingdom": the region left out where GeoNames names
    // none or it is the place's own name.
    std::string FullName(uint32_t place) const;

    // The place's search keys, each ended by a NUL: its folded name, then its other
    // names folded.
    std::string_view Keys(uint32_t place) const;
    // The index: every word start of every key, sorted by the text from there to
    // its key's end.
    const std::vector<uint32_t>& Entries() const { return FEntries; }
    // That text of an entry, and where it starts (it ends with a NUL).
    std::string_view EntryText(uint32_t entry) const;
    const char* EntryStart(uint32_t entry) const;

    const std::vector<std::string>& Zones() const { return FZones; }
    const std::vector<TAtlasRegion>& Regions() const { return FRegions; }
    const std::vector<TAtlasCountry>& Countries() const { return FCountries; }
    void SetCountryName(const std::string& code, const std::string& name);

    const TFolding& Folding() const { return FFolding; }
    // The places' look-up by coordinates, given its places on first use.
    const TNearestPlaces& Nearest() const;
    // "GeoNames cities500 of 2025-10-25": the source and the date of its newest change.
    const std::string& Source() const { return FSource; }

private:
    class TReader;
    void ReadTables(TReader& reader, uint32_t folds, uint32_t zones, uint32_t regions);
    void ReadPlaces(TReader& reader, uint32_t count);
    void ReadKeys(TReader& reader, uint32_t size);
    void ReadEntries(TReader& reader, uint32_t count);

    std::string FBytes;
    size_t FCount = 0;
    // The places' records lie in the file at this offset.
    size_t FPlacesAt = 0;
    // The names and the keys lie in the file at these offsets, each place's after
    // its length (one byte for a name, two for the keys): a place's start counts
    // from there to where its length is, and the next place's start ends it (the
    // last start is the end).
    size_t FNamesAt = 0;
    std::vector<uint32_t> FNameStart;
    size_t FKeysAt = 0;
    std::vector<uint32_t> FKeyStart;
    std::vector<uint32_t> FEntries;
    std::vector<std::string> FZones;
    std::vector<TAtlasRegion> FRegions;
    std::vector<TAtlasCountry> FCountries;
    TFolding FFolding;
    mutable TNearestPlaces FNearest;
    mutable bool FNearestFilled = false;
    std::string FSource;
};
