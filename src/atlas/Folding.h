#pragma once
// What a search compares: a text folded to lower case without marks, its words
// separated by one blank.
//
// The atlas file carries the folding of every non-ASCII character its names use
// (made with the same rules as the file's index), so that a typed "KÖLN" folds as
// the index's "köln" did: "koln". ASCII letters and digits fold to lower case, an
// apostrophe joins the letters around it ("l'aquila" is "laquila"), anything else
// separates words. A character the table lacks is kept as it is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class TFolding {
public:
    void Add(uint32_t codePoint, std::string folded);
    size_t Size() const { return FTable.size(); }

    // The folded text; empty when the text is not UTF-8 or holds a control
    // character other than a tab or a line break, or U+FFFD (a text damaged before).
    std::optional<std::string> Fold(std::string_view utf8) const;
    // The same appended to key; false (and key's end undefined) where Fold is empty.
    bool FoldOnto(std::string& key, std::string_view utf8) const;

private:
    std::unordered_map<uint32_t, std::string> FTable;
};

// The next code point of text from position at, which moves past it; empty for an
// ill-formed sequence (overlong, surrogate, beyond U+10FFFF, cut short).
std::optional<uint32_t> NextCodePoint(std::string_view text, size_t& at);
