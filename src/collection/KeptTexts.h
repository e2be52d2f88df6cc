#pragma once
// Texts many charts share, kept once: each distinct pair of texts (a place and its
// folded form, a zone and nothing) is a slice of one block, found again through an
// open-addressing table of its indexes, some sixteen bytes a pair beside its text.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TKeptTexts {
public:
    // The index of the pair (first, second), kept now when it is new.
    uint32_t IndexOf(std::string_view first, std::string_view second = {}) {
        if (2 * (FPairs.size() + 1) > FTable.size()) {
            Grow();
        }
        size_t place = PlaceOf(first, second);
        if (FTable[place] == Empty) {
            FTable[place] = static_cast<uint32_t>(FPairs.size());
            FPairs.push_back({FBlock.size(), static_cast<uint32_t>(first.size()),
                              static_cast<uint32_t>(second.size())});
            FBlock.append(first);
            FBlock.append(second);
        }
        return FTable[place];
    }
    std::string_view First(uint32_t index) const {
        const TPair& pair = FPairs[index];
        return std::string_view(FBlock).substr(pair.Start, pair.FirstSize);
    }
    std::string_view Second(uint32_t index) const {
        const TPair& pair = FPairs[index];
        return std::string_view(FBlock).substr(pair.Start + pair.FirstSize, pair.SecondSize);
    }
    size_t Count() const { return FPairs.size(); }

private:
    struct TPair {
        uint64_t Start;
        uint32_t FirstSize;
        uint32_t SecondSize;
    };
    static constexpr uint32_t Empty = UINT32_MAX;

    static size_t Hash(std::string_view first, std::string_view second) {
        const std::hash<std::string_view> hash;
        return hash(first) * 31 + hash(second);
    }
    size_t PlaceOf(std::string_view first, std::string_view second) const {
        const size_t mask = FTable.size() - 1;
        size_t place = Hash(first, second) & mask;
        while (FTable[place] != Empty &&
               (First(FTable[place]) != first || Second(FTable[place]) != second)) {
            place = (place + 1) & mask;
        }
        return place;
    }
    void Grow() {
        FTable.assign(FTable.empty() ? 64 : 2 * FTable.size(), Empty);
        const size_t mask = FTable.size() - 1;
        for (uint32_t index = 0; index < FPairs.size(); ++index) {
            size_t place = Hash(First(index), Second(index)) & mask;
            while (FTable[place] != Empty) {
                place = (place + 1) & mask;
            }
            FTable[place] = index;
        }
    }

    std::string FBlock;
    std::vector<TPair> FPairs;
    std::vector<uint32_t> FTable;
};
