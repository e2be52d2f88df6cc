/*
 * Folds UTF-8 text into search keys and decodes the code points it needs for that. FoldOnto takes
 * printable ASCII by a short path and sends the rest through NextCodePoint and the folding table.
 * Both paths end in one TKeyWriter, which alone decides where blanks go, so a key has its words
 * one blank apart whatever the source of the characters. Add has to fill the table before texts
 * are folded, or their characters stay unfolded.
 */
#include "atlas/Folding.h"

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Appends one folded character's text to key, word by word.
class TKeyWriter {
public:
    // Remembers the length at the start, since key may already hold other keys: the first word
    // must not get a blank before it on their account.
    explicit TKeyWriter(std::string& key) : FKey(key), FStart(key.size()) {}

    void Put(std::string_view folded) {
        for (const char c : folded) {
            Put(c);
        }
    }
    void Put(char c) {
        if (c == ' ') {
            // A blank is only noted here and written before the next character, so blanks at the
            // start and end vanish and runs shrink to one.
            FBlank = FKey.size() > FStart;
        } else if (c != '\'') {
            if (FBlank) {
                FKey += ' ';
                FBlank = false;
            }
            FKey += c;
        }
    }

private:
    std::string& FKey;
    // Where this text's key starts in FKey.
    size_t FStart;
    bool FBlank = false;
};

// What an ASCII character folds to: itself in lower case, "'" or a blank.
char AsciiFolded(char c) {
    if (c == '\'' || c == '`') {
        return '\'';
    }
    if (c >= 'A' && c <= 'Z') {
        return static_cast<char>(c - 'A' + 'a');
    }
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return c;
    }
    // Punctuation ends a word: "Stratford-upon-Avon" becomes "stratford upon avon".
    return ' ';
}

// Control characters, and the replacement character that stands where a text was
// already damaged.
bool IsControl(uint32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) || codePoint == 0xFFFD;
}

} // namespace

// Needs at to lie inside the text, and leaves it unmoved when the sequence is ill-formed.
std::optional<uint32_t> NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The leading bits tell the length. 0 marks a byte that cannot begin a sequence, such as a
    // continuation byte.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
        return std::nullopt;
    }
    // Keeps the lead byte's own bits, 0x1F for a length of 2. So C3 A9 gives 3, then 3 << 6 | 0x29
    // = 0xE9, "é".
    uint32_t codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        if (!IsContinuation(byte)) {
            return std::nullopt;
        }
        codePoint = codePoint << 6 | (byte & 0x3Fu);
    }
    // The least code point for each length. C0 AF would decode to 0x2F, which fits one byte, and
    // is refused as overlong.
    static constexpr uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < Smallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    at += static_cast<size_t>(length);
    return codePoint;
}

void TFolding::Add(uint32_t codePoint, std::string folded) {
    // A code point added again takes the newer text.
    FTable[codePoint] = std::move(folded);
}

std::optional<std::string> TFolding::Fold(std::string_view utf8) const {
    std::string key;
    key.reserve(utf8.size());
    if (!FoldOnto(key, utf8)) {
        return std::nullopt;
    }
    return key;
}

bool TFolding::FoldOnto(std::string& key, std::string_view utf8) const {
    TKeyWriter writer(key);
    size_t at = 0;
    while (at < utf8.size()) {
        const char c = utf8[at];
        // ASCII letters and blanks are most of every name: no look-up for them.
        if (static_cast<unsigned char>(c) < 0x80 && c >= ' ' && c != 0x7F) {
            writer.Put(AsciiFolded(c));
            ++at;
            continue;
        }
        // Kept because NextCodePoint moves at, and a character without a table entry is copied
        // from its original bytes.
        const size_t start = at;
        const std::optional<uint32_t> codePoint = NextCodePoint(utf8, at);
        if (!codePoint) {
            return false;
        }
        if (*codePoint == '\t' || *codePoint == '\n' || *codePoint == '\r') {
            writer.Put(" ");
        } else if (IsControl(*codePoint)) {
            return false;
        } else if (const auto found = FTable.find(*codePoint); found != FTable.end()) {
            // Goes through the writer too, so blanks and apostrophes in a table text follow the
            // same rules.
            writer.Put(found->second);
        } else {
            writer.Put(utf8.substr(start, at - start));
        }
    }
    return true;
}
