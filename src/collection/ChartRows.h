#pragma once
// The charts' rows as the list keeps them, compactly enough for a million: the
// fixed fields of each row, and its texts as UTF-8 slices of one text (the name,
// the place and the folded words the list searches and sorts by). A zone is kept
// once however many charts name it. Rows are only appended; a row replaced or
// removed keeps its slot, marked by Id 0, until the next reading of the list.

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TChartRowBlock {
    struct TRow {
        int64_t Id = 0;
        double JulianDayUT = 0.0;
        double TimeOfDay = 0.0;
        // Where the row's texts begin in Texts: its name, its place, then (when the
        // folded name is not the first line of the words) the folded name after its
        // length, then the words.
        uint64_t Text = 0;
        uint32_t NameSize = 0;
        uint32_t PlaceSize = 0;
        uint32_t WordsSize = 0;
        uint32_t Zone = 0;
        int32_t Year = 0;
        uint8_t Month = 0;
        uint8_t Day = 0;
        bool SortApart = false;
    };

    std::vector<TRow> Rows;
    std::string Texts;
    std::vector<std::string> Zones;

    // Appends a row; sortName is its folded name, words its folded name, place and
    // notes, a line each.
    void Append(const TRow& fixed, std::string_view name, std::string_view place,
                std::string_view zone, std::string_view sortName, std::string_view words) {
        TRow row = fixed;
        row.Text = Texts.size();
        row.NameSize = static_cast<uint32_t>(name.size());
        row.PlaceSize = static_cast<uint32_t>(place.size());
        row.WordsSize = static_cast<uint32_t>(words.size());
        row.Zone = ZoneIndex(zone);
        Texts.append(name);
        Texts.append(place);
        row.SortApart = words.substr(0, words.find('\n')) != sortName;
        if (row.SortApart) {
            const auto size = static_cast<uint32_t>(sortName.size());
            Texts.append(reinterpret_cast<const char*>(&size), sizeof size);
            Texts.append(sortName);
        }
        Texts.append(words);
        Rows.push_back(row);
    }
    // Appends row of other.
    void Append(const TChartRowBlock& other, const TRow& row) {
        Append(row, other.Name(row), other.Place(row), other.Zone(row), other.SortName(row),
               other.Words(row));
    }

    std::string_view Name(const TRow& row) const { return Slice(row.Text, row.NameSize); }
    std::string_view Place(const TRow& row) const {
        return Slice(row.Text + row.NameSize, row.PlaceSize);
    }
    std::string_view Zone(const TRow& row) const { return Zones[row.Zone]; }
    std::string_view SortName(const TRow& row) const {
        if (!row.SortApart) {
            const std::string_view words = Words(row);
            return words.substr(0, words.find('\n'));
        }
        uint32_t size = 0;
        std::memcpy(&size, Texts.data() + SortStart(row), sizeof size);
        return Slice(SortStart(row) + sizeof size, size);
    }
    std::string_view Words(const TRow& row) const {
        uint64_t start = SortStart(row);
        if (row.SortApart) {
            uint32_t size = 0;
            std::memcpy(&size, Texts.data() + start, sizeof size);
            start += sizeof size + size;
        }
        return Slice(start, row.WordsSize);
    }
    // The folded place: the line after the name in the words.
    std::string_view PlaceKey(const TRow& row) const {
        const std::string_view words = Words(row);
        const size_t start = words.find('\n');
        if (start == std::string_view::npos) {
            return {};
        }
        return words.substr(start + 1, words.find('\n', start + 1) - start - 1);
    }

private:
    uint64_t SortStart(const TRow& row) const { return row.Text + row.NameSize + row.PlaceSize; }
    std::string_view Slice(uint64_t start, uint64_t size) const {
        return std::string_view(Texts).substr(start, size);
    }
    uint32_t ZoneIndex(std::string_view zone) {
        const auto found = FZoneIndexes.find(zone);
        if (found != FZoneIndexes.end()) {
            return found->second;
        }
        const auto index = static_cast<uint32_t>(Zones.size());
        Zones.emplace_back(zone);
        FZoneIndexes.emplace(Zones.back(), index);
        return index;
    }

    // Looked up by the text read, without making a string of it.
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>()(text);
        }
    };
    std::unordered_map<std::string, uint32_t, THash, std::equal_to<>> FZoneIndexes;
};

// "2000-01-01", "-0044-03-15": the birth date as the list shows it, into text
// (room for 32 characters); returns its length.
inline size_t FormatChartDate(int year, int month, int day, char* text) {
    const auto two = [](char* at, int value) {
        at[0] = static_cast<char>('0' + value / 10);
        at[1] = static_cast<char>('0' + value % 10);
    };
    // The usual dates at once: the search writes one for every chart.
    if (year >= 0 && year <= 9999 && month >= 0 && month <= 99 && day >= 0 && day <= 99) {
        two(text, year / 100);
        two(text + 2, year % 100);
        text[4] = '-';
        two(text + 5, month);
        text[7] = '-';
        two(text + 8, day);
        return 10;
    }
    size_t size = 0;
    const auto put = [&](int value, size_t width) {
        if (value < 0) {
            text[size++] = '-';
        }
        unsigned magnitude =
            value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        char digits[12];
        size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        for (size_t pad = count; pad < width; ++pad) {
            text[size++] = '0';
        }
        while (count > 0) {
            text[size++] = digits[--count];
        }
    };
    put(year, 4);
    text[size++] = '-';
    put(month, 2);
    text[size++] = '-';
    put(day, 2);
    return size;
}
