/*
 * Finds a word by jumping from one occurrence of its rarest byte to the next. SampledByteCounts
 * tallies the bytes of the texts, the constructor uses the tallies to choose a position in the
 * word, and In compares the whole word around each hit on that byte.
 */
#include "collection/WordFinder.h"

#include <cstring>

namespace {

constexpr size_t Stretches = 16;
constexpr size_t StretchSize = 1024;

void Count(std::string_view texts, TByteCounts& counts) {
    for (const char c : texts) {
        ++counts[static_cast<unsigned char>(c)];
    }
}

} // namespace

TByteCounts SampledByteCounts(std::string_view texts) {
    TByteCounts counts{};
    if (texts.size() <= Stretches * StretchSize) {
        Count(texts, counts);
        return counts;
    }
    // Above 16384 bytes the step is at least 1024, so stretches neither overlap nor pass the end:
    // 32768 bytes give starts 2048 apart.
    const size_t step = texts.size() / Stretches;
    for (size_t stretch = 0; stretch < Stretches; ++stretch) {
        Count(texts.substr(stretch * step, StretchSize), counts);
    }
    return counts;
}

TWordFinder::TWordFinder(std::string word, const TByteCounts& counts) : FWord(std::move(word)) {
    for (size_t at = 1; at < FWord.size(); ++at) {
        // On a tie the earlier position stays.
        if (counts[static_cast<unsigned char>(FWord[at])] <
            counts[static_cast<unsigned char>(FWord[FRare])]) {
            FRare = at;
        }
    }
}

bool TWordFinder::In(std::string_view text) const {
    if (text.size() < FWord.size()) {
        return false;
    }
    // The rare byte can lie from its own index in the word to as far before the end.
    const char* from = text.data() + FRare;
    // With 10 bytes of text, a word of 3 and FRare 1, hits may lie at 1 to 8, so the comparison
    // stays inside the text.
    const char* const end = from + (text.size() - FWord.size() + 1);
    while (from < end) {
        const auto* hit = static_cast<const char*>(
            std::memchr(from, FWord[FRare], static_cast<size_t>(end - from)));
        if (hit == nullptr) {
            return false;
        }
        if (std::memcmp(hit - FRare, FWord.data(), FWord.size()) == 0) {
            return true;
        }
        from = hit + 1;
    }
    return false;
}
