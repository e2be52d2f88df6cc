#include "atlas/AtlasChecksum.h"

#include <bit>
#include <cstring>

namespace {

// Odd, so that multiplying by them is one-to-one: the golden ratio's and the square
// root of two's fractions in 64 bits.
constexpr uint64_t Spread = 0x9E3779B97F4A7C15;
constexpr uint64_t Stir = 0x6A09E667F3BCC909;

uint64_t Word(const char* at) {
    uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    return word;
}

uint64_t Step(uint64_t lane, uint64_t word) {
    return std::rotl(lane ^ (word * Stir), 27) * Spread;
}

} // namespace

uint64_t AtlasChecksum(std::string_view bytes) {
    uint64_t lanes[4] = {Spread, Spread * 2, Spread * 3, Spread * 4};
    const size_t words = bytes.size() / 8;
    size_t word = 0;
    // Four lanes at once: each waits only on itself.
    for (; word + 4 <= words; word += 4) {
        for (size_t lane = 0; lane < 4; ++lane) {
            lanes[lane] = Step(lanes[lane], Word(bytes.data() + (word + lane) * 8));
        }
    }
    for (; word < words; ++word) {
        lanes[word % 4] = Step(lanes[word % 4], Word(bytes.data() + word * 8));
    }
    if (const size_t rest = bytes.size() % 8; rest > 0) {
        char last[8] = {};
        std::memcpy(last, bytes.data() + words * 8, rest);
        lanes[words % 4] = Step(lanes[words % 4], Word(last));
    }
    uint64_t sum = bytes.size();
    for (const uint64_t lane : lanes) {
        sum = std::rotl((sum ^ lane) * Spread, 31);
    }
    sum ^= sum >> 29;
    sum *= Stir;
    return sum ^ (sum >> 32);
}

std::string SealedAtlas(std::string bytes) {
    if (bytes.size() < 8) {
        return bytes;
    }
    uint64_t sum = AtlasChecksum(std::string_view(bytes).substr(0, bytes.size() - 8));
    for (size_t i = bytes.size() - 8; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(sum & 0xFF);
        sum >>= 8;
    }
    return bytes;
}
