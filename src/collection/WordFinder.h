#pragma once
// A word looked for in many short texts (a million charts' names and notes): by
// the byte of it those texts hold least, so that memchr passes over most texts
// at once and the whole word is compared only where that byte occurs. Which byte
// that is changes how fast the word is found, never whether.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// How often each byte occurs in a sample of texts: stretches spread evenly over
// them, enough to tell the rare bytes from the common.
using TByteCounts = std::array<uint32_t, 256>;
TByteCounts SampledByteCounts(std::string_view texts);

class TWordFinder {
public:
    // word not empty; counts say how common each byte is in the texts searched.
    TWordFinder(std::string word, const TByteCounts& counts);
    bool In(std::string_view text) const;
    const std::string& Word() const { return FWord; }

private:
    std::string FWord;
    // The index in the word of the byte looked for first.
    size_t FRare = 0;
};
