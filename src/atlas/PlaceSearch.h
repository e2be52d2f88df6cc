#pragma once
// Searching the atlas by a typed name.
//
// The text folds as the atlas's names do (case and marks ignored: "koln", "Köln"
// and "KOELN" find Köln) and matches the start of any word of a place's name or of
// one of its other names ("york" finds New York City, "cologne" Köln). Further
// words narrow by region or country: each must start a word of the region's or the
// country's name, or be the region's or country's code ("london ontario", "paris
// tx"); a comma says where the name ends ("London, Canada"), and without one the
// longest leading words that name a place are the name. An exact name or other name
// comes before a name that only starts with the text, then the larger population,
// then the order of the file.
//
// Text that cannot be a place's name (not UTF-8, control characters, longer than
// any name, more words than any name and narrowing take) finds nothing, at once.

#include <cstdint>
#include <string_view>
#include <vector>

class TAtlas;

constexpr size_t MaxPlaceMatches = 50;

// The places, best first, at most limit of them.
std::vector<uint32_t> SearchPlaces(const TAtlas& atlas, std::string_view text,
                                   size_t limit = MaxPlaceMatches);
