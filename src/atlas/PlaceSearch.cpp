#include "atlas/PlaceSearch.h"

#include "atlas/Atlas.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr size_t LongestText = 400;
constexpr size_t MostWords = 12;

std::vector<std::string_view> Words(std::string_view key) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < key.size()) {
        const size_t end = std::min(key.find(' ', at), key.size());
        words.push_back(key.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

bool StartsAWord(std::string_view key, std::string_view word) {
    for (size_t at = key.find(word); at != std::string_view::npos; at = key.find(word, at + 1)) {
        if (at == 0 || key[at - 1] == ' ') {
            return true;
        }
    }
    return false;
}

bool Narrows(const TAtlas& atlas, const TAtlasRegion& region, std::string_view word) {
    const TAtlasCountry& country = atlas.Countries()[region.Country];
    const auto isCode = [word](const std::string& code) {
        return code.size() == word.size() &&
               std::equal(code.begin(), code.end(), word.begin(), [](char c, char w) {
                   return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == w;
               });
    };
    return StartsAWord(region.Key, word) || StartsAWord(country.Key, word) ||
           (!region.Code.empty() && std::isalpha(static_cast<unsigned char>(region.Code[0])) &&
            isCode(region.Code)) ||
           isCode(country.Code) || (word == "uk" && country.Code == "GB");
}

// Which regions every narrowing word fits.
std::vector<bool> RegionsNarrowedTo(const TAtlas& atlas,
                                    const std::vector<std::string_view>& words) {
    std::vector<bool> fits(atlas.Regions().size(), true);
    for (size_t region = 0; region < fits.size(); ++region) {
        for (const std::string_view word : words) {
            if (!Narrows(atlas, atlas.Regions()[region], word)) {
                fits[region] = false;
                break;
            }
        }
    }
    return fits;
}

// The best places of one name and its narrowing words: a small heap, worst on top,
// that holds each place once with its best rank.
class TBest {
public:
    explicit TBest(size_t limit) : FLimit(limit) {}

    // Whether a place of this rank would enter.
    bool Admits(uint64_t rank) const { return FHeap.size() < FLimit || rank > FHeap.front(); }

    void Offer(uint64_t rank) {
        if (!Admits(rank)) {
            return;
        }
        const uint64_t place = rank & PlaceMask;
        const auto same = std::find_if(FHeap.begin(), FHeap.end(), [place](uint64_t held) {
            return (held & PlaceMask) == place;
        });
        if (same != FHeap.end()) {
            *same = std::max(*same, rank);
            std::make_heap(FHeap.begin(), FHeap.end(), std::greater<>());
            return;
        }
        if (FHeap.size() == FLimit) {
            std::pop_heap(FHeap.begin(), FHeap.end(), std::greater<>());
            FHeap.pop_back();
        }
        FHeap.push_back(rank);
        std::push_heap(FHeap.begin(), FHeap.end(), std::greater<>());
    }

    std::vector<uint32_t> Places() {
        std::sort(FHeap.begin(), FHeap.end(), std::greater<>());
        std::vector<uint32_t> places;
        for (const uint64_t rank : FHeap) {
            places.push_back(static_cast<uint32_t>(PlaceMask - (rank & PlaceMask)));
        }
        return places;
    }

    // Exact first, then population, then the earlier place.
    static uint64_t Rank(bool exact, uint32_t population, uint32_t place) {
        return uint64_t{exact} << 62 | uint64_t{population} << 24 | (PlaceMask - place);
    }

private:
    static constexpr uint64_t PlaceMask = (uint64_t{1} << 24) - 1;
    size_t FLimit;
    std::vector<uint64_t> FHeap;
};

std::vector<uint32_t> Matches(const TAtlas& atlas, const std::string& name,
                              const std::vector<std::string_view>& narrowing, size_t limit) {
    if (name.empty()) {
        return {};
    }
    // The entries that start with the name lie together: from the first not
    // before it to the first after every text it starts.
    const std::vector<uint32_t>& entries = atlas.Entries();
    const auto first = std::partition_point(entries.begin(), entries.end(), [&](uint32_t entry) {
        return std::strcmp(atlas.EntryStart(entry), name.c_str()) < 0;
    });
    const auto last = std::partition_point(first, entries.end(), [&](uint32_t entry) {
        return std::strncmp(atlas.EntryStart(entry), name.c_str(), name.size()) == 0;
    });
    const std::vector<bool> regions = RegionsNarrowedTo(atlas, narrowing);
    TBest best(limit);
    const bool narrowed = !narrowing.empty();
    for (auto at = first; at != last; ++at) {
        const uint32_t place = *at >> AtlasOffsetBits;
        const TAtlasPlace record = atlas.Place(place);
        // Most entries of a short name lose even as exact ones: their keys stay unread.
        if (!best.Admits(TBest::Rank(true, record.Population, place)) ||
            (narrowed && !regions[record.Region])) {
            continue;
        }
        const uint32_t offset = *at & AtlasOffsetMask;
        const bool exact = atlas.EntryStart(*at)[name.size()] == '\0' &&
                           (offset == 0 || atlas.Keys(place)[offset - 1] == '\0');
        best.Offer(TBest::Rank(exact, record.Population, place));
    }
    return best.Places();
}

std::string Joined(const std::vector<std::string_view>& words, size_t count) {
    std::string joined;
    for (size_t i = 0; i < count; ++i) {
        joined += (i > 0 ? " " : "");
        joined += words[i];
    }
    return joined;
}

} // namespace

std::vector<uint32_t> SearchPlaces(const TAtlas& atlas, std::string_view text, size_t limit) {
    if (text.size() > LongestText || limit == 0) {
        return {};
    }
    const size_t comma = text.find(',');
    const auto name = atlas.Folding().Fold(text.substr(0, comma));
    const auto rest =
        atlas.Folding().Fold(comma == std::string_view::npos ? "" : text.substr(comma + 1));
    if (!name || !rest) {
        return {};
    }
    const std::vector<std::string_view> nameWords = Words(*name);
    const std::vector<std::string_view> narrowing = Words(*rest);
    if (nameWords.size() + narrowing.size() > MostWords) {
        return {};
    }
    if (comma != std::string_view::npos) {
        return Matches(atlas, *name, narrowing, limit);
    }
    for (size_t count = nameWords.size(); count > 0; --count) {
        std::vector<uint32_t> found =
            Matches(atlas, Joined(nameWords, count),
                    std::vector<std::string_view>(
                        nameWords.begin() + static_cast<std::ptrdiff_t>(count), nameWords.end()),
                    limit);
        if (!found.empty()) {
            return found;
        }
    }
    return {};
}
