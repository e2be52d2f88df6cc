#include "aaf/AafText.h"

#include <algorithm>

namespace {

constexpr std::string_view WhiteSpace = " \f\n\r\t\v";

// Windows-1252's characters of the bytes 0x80..0x9F; 0 where it has none.
constexpr char16_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// UTF-16 text (its byte order mark left out) as UTF-8; a surrogate without its
// other half, and an odd last byte, become U+FFFD.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    std::string out;
    out.reserve(bytes.size());
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        char32_t code = unit(at);
        if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 &&
            unit(at + 2) < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;
        }
        AppendUtf8(out, code);
    }
    if (bytes.size() % 2 != 0) {
        AppendUtf8(out, 0xFFFD);
    }
    return out;
}

// The line from start to its end (LF, CR LF or CR alone), and where the next begins.
std::string_view NextLine(std::string_view file, size_t& start) {
    const size_t end = std::min(file.find_first_of("\r\n", start), file.size());
    const std::string_view line = file.substr(start, end - start);
    start = end + (file.substr(end, 2) == "\r\n" ? 2 : 1);
    return line;
}

// The length of the UTF-8 sequence at text[at], or 0 when it is not a valid one
// (overlong forms, surrogates and values above U+10FFFF are invalid).
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    const bool overlong = (lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xF0 && byte(1) < 0x90);
    const bool surrogate = lead == 0xED && byte(1) >= 0xA0;
    const bool tooLarge = lead == 0xF4 && byte(1) >= 0x90;
    return overlong || surrogate || tooLarge ? 0 : length;
}

bool IsUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8Length(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

} // namespace

std::string TrimAaf(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(WhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

std::string DecodeAafLine(std::string_view bytes) {
    if (IsUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const char16_t high = byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : 0;
        AppendUtf8(out, high != 0 ? high : byte);
    }
    return out;
}

std::vector<TAafChunk> SplitAafChunks(std::string_view file) {
    std::string decoded;
    if (file.substr(0, 2) == "\xFF\xFE" || file.substr(0, 2) == "\xFE\xFF") {
        decoded = FromUtf16(file.substr(2), file[0] == '\xFE');
        file = decoded;
    } else if (file.substr(0, 3) == "\xEF\xBB\xBF") {
        file.remove_prefix(3);
    }
    std::vector<TAafChunk> chunks;
    int32_t line = 0;
    for (size_t start = 0; start <= file.size();) {
        ++line;
        const std::string_view raw = NextLine(file, start);
        if (!raw.empty() && raw[0] == '#') {
            const std::string text = DecodeAafLine(raw);
            const size_t colon = text.find(':');
            const size_t idEnd = colon == std::string::npos ? text.size() : colon;
            const std::string rest = colon == std::string::npos ? "" : text.substr(colon + 1);
            chunks.push_back({line, TrimAaf(text.substr(1, idEnd - 1)), TrimAaf(rest)});
            continue;
        }
        const std::string text = TrimAaf(DecodeAafLine(raw));
        if (chunks.empty() || text.empty()) {
            continue;
        }
        TAafChunk& open = chunks.back();
        if (open.Id == "COM" && !open.Text.empty()) {
            open.Text += '\n';
        }
        open.Text += text;
    }
    return chunks;
}

std::vector<std::string> SplitAafFields(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        fields.push_back(TrimAaf(std::string_view(text).substr(start, comma - start)));
        if (comma == std::string::npos) {
            return fields;
        }
        start = comma + 1;
    }
}
