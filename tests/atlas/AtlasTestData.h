#pragma once
// The real atlas file of the source tree, read once for all the atlas's tests.

#include "atlas/Atlas.h"

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

inline std::string AtlasFileBytes() {
    std::ifstream file(ORVANEL_ATLAS_FILE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// With the English names of the countries the tests narrow by, as the Qt side
// gives them.
inline const TAtlas& RealAtlas() {
    static const TAtlas atlas = [] {
        TAtlas read = TAtlas::Read(AtlasFileBytes());
        for (const auto& [code, name] : {std::pair{"GB", "United Kingdom"},
                                         {"CA", "Canada"},
                                         {"US", "United States"},
                                         {"AU", "Australia"}}) {
            read.SetCountryName(code, name);
        }
        return read;
    }();
    return atlas;
}
