#pragma once
// Small scanning helpers shared by the text conversions. Case folding is ASCII
// only: bytes of UTF-8 sequences compare as they are.

#include <cstddef>
#include <string_view>

bool IsDigit(char c);

// The ASCII letter in lower case; any other byte as it is.
char LowerAscii(char c);

// Advances pos past blanks (spaces only, as the conversions define blanks).
void SkipBlanks(std::string_view text, std::size_t& pos);

// True when word occurs in text at pos, ignoring ASCII case. An empty word never matches.
bool MatchesNoCase(std::string_view text, std::size_t pos, std::string_view word);
