// Feeds arbitrary bytes to the atlas: as a typed place name searched in the real
// atlas (at most 50 places, each once), or as an atlas file of its own, which
// either reads as a whole atlas or is refused with its reason. A file may first
// get the checksum that fits it, so that its parts are read as a made file's
// would be and not only refused for its checksum.

#include "atlas/Atlas.h"
#include "atlas/AtlasChecksum.h"
#include "atlas/PlaceSearch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const TAtlas& RealAtlas() {
    static const TAtlas atlas = [] {
        std::ifstream file(ORVANEL_ATLAS_FILE, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<size_t>(file.tellg()), '\0');
        file.seekg(0);
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return TAtlas::Read(std::move(bytes));
    }();
    return atlas;
}

void Search(const std::string& text) {
    std::vector<uint32_t> found = SearchPlaces(RealAtlas(), text);
    std::sort(found.begin(), found.end());
    if (found.size() > MaxPlaceMatches ||
        std::adjacent_find(found.begin(), found.end()) != found.end() ||
        (!found.empty() && found.back() >= RealAtlas().Count())) {
        std::abort();
    }
}

void Read(std::string bytes) {
    try {
        const TAtlas atlas = TAtlas::Read(std::move(bytes));
        for (uint32_t entry : atlas.Entries()) {
            if ((entry >> AtlasOffsetBits) >= atlas.Count()) {
                std::abort();
            }
        }
        SearchPlaces(atlas, "a");
    } catch (const EAtlasError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) == 0) {
        Search(text);
    } else {
        Read((data[0] & 2) == 0 ? text : SealedAtlas(text));
    }
    return 0;
}
