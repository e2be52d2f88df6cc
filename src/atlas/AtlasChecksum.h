#pragma once
// The atlas file's checksum: 64 bits over every byte before the file's last eight,
// which hold it (little-endian). scripts/make-atlas computes the same.
//
// The bytes are read as little-endian 64-bit words in four lanes, word n into lane
// n mod 4, the last word padded with zeros; each step of a lane multiplies and
// rotates so that it is one-to-one both in the lane's value and in the word, and
// the lanes and the length are folded together the same way. So a change within one
// word (every single flipped bit, every changed byte) always changes the checksum,
// and other damage goes unfound about once in 2^64.

#include <cstdint>
#include <string>
#include <string_view>

uint64_t AtlasChecksum(std::string_view bytes);

// The bytes with their last eight set to the checksum of those before: for tests
// and fuzzing that build or damage a file by hand and want its parts read.
std::string SealedAtlas(std::string bytes);
