#pragma once
// The charts' rows as the list keeps them, compactly enough for a million: the
// fixed fields of each row, and its own texts as UTF-8 slices of one text (the
// name, and the folded words the list searches and sorts by: the folded name and
// notes). Places and zones are kept once however many charts name them. Rows are
// only appended; a row replaced or removed keeps its slot, marked by Id 0, until
// the next reading of the list.

#include "collection/KeptTexts.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The words as the store keeps them, "name\nplace\nnotes" folded, in their parts.
struct TStoredWords {
    std::string_view Name;
    std::string_view Place;
    std::string_view Notes;

    explicit TStoredWords(std::string_view words) {
        const size_t name = words.find('\n');
        Name = words.substr(0, name);
        if (name == std::string_view::npos) {
            return;
        }
        const size_t place = words.find('\n', name + 1);
        Place = words.substr(name + 1, place - name - 1);
        if (place != std::string_view::npos) {
            Notes = words.substr(place + 1);
        }
    }
};

struct TChartRowBlock {
    struct TRow {
        int64_t Id = 0;
        double JulianDayUT = 0.0;
        double TimeOfDay = 0.0;
        // Where the row's texts begin in Texts: its name, then (when the folded name
        // is not the first line of the words) the folded name after its length, then
        // the words.
        uint64_t Text = 0;
        uint32_t NameSize = 0;
        uint32_t WordsSize = 0;
        // The place and its folded form in Places, the zone in Zones.
        uint32_t Place = 0;
        uint32_t Zone = 0;
        int32_t Year = 0;
        uint8_t Month = 0;
        uint8_t Day = 0;
        bool SortApart = false;
    };

    std::vector<TRow> Rows;
    std::string Texts;
    TKeptTexts Places;
    TKeptTexts Zones;

    // Appends a row; sortName is its folded name, words its folded name, place and
    // notes, a line each, as the store keeps them.
    void Append(const TRow& fixed, std::string_view name, std::string_view place,
                std::string_view zone, std::string_view sortName, std::string_view words) {
        const TStoredWords parts(words);
        AppendParts(fixed, name, Places.IndexOf(place, parts.Place), zone, sortName, parts.Name,
                    parts.Notes);
    }
    // Appends row of other.
    void Append(const TChartRowBlock& other, const TRow& row) {
        const std::string_view words = other.Words(row);
        const size_t line = words.find('\n');
        const uint32_t place =
            Places.IndexOf(other.Places.First(row.Place), other.Places.Second(row.Place));
        AppendParts(row, other.Name(row), place, other.Zone(row), other.SortName(row),
                    words.substr(0, line),
                    line == std::string_view::npos ? std::string_view() : words.substr(line + 1));
    }

    std::string_view Name(const TRow& row) const { return Slice(row.Text, row.NameSize); }
    std::string_view Place(const TRow& row) const { return Places.First(row.Place); }
    // The folded place.
    std::string_view PlaceKey(const TRow& row) const { return Places.Second(row.Place); }
    std::string_view Zone(const TRow& row) const { return Zones.First(row.Zone); }
    std::string_view SortName(const TRow& row) const {
        if (!row.SortApart) {
            const std::string_view words = Words(row);
            return words.substr(0, words.find('\n'));
        }
        uint32_t size = 0;
        std::memcpy(&size, Texts.data() + SortStart(row), sizeof size);
        return Slice(SortStart(row) + sizeof size, size);
    }
    // The folded name and notes, a line each (the place is searched in Places).
    std::string_view Words(const TRow& row) const {
        uint64_t start = SortStart(row);
        if (row.SortApart) {
            uint32_t size = 0;
            std::memcpy(&size, Texts.data() + start, sizeof size);
            start += sizeof size + size;
        }
        return Slice(start, row.WordsSize);
    }

private:
    void AppendParts(const TRow& fixed, std::string_view name, uint32_t place,
                     std::string_view zone, std::string_view sortName, std::string_view foldedName,
                     std::string_view notes) {
        TRow row = fixed;
        row.Text = Texts.size();
        row.NameSize = static_cast<uint32_t>(name.size());
        row.WordsSize = static_cast<uint32_t>(foldedName.size() + 1 + notes.size());
        row.Place = place;
        row.Zone = Zones.IndexOf(zone);
        Texts.append(name);
        row.SortApart = foldedName != sortName;
        if (row.SortApart) {
            const auto size = static_cast<uint32_t>(sortName.size());
            Texts.append(reinterpret_cast<const char*>(&size), sizeof size);
            Texts.append(sortName);
        }
        Texts.append(foldedName);
        Texts.push_back('\n');
        Texts.append(notes);
        Rows.push_back(row);
    }
    uint64_t SortStart(const TRow& row) const { return row.Text + row.NameSize; }
    std::string_view Slice(uint64_t start, uint64_t size) const {
        return std::string_view(Texts).substr(start, size);
    }
};

// "2000-01-01", "-0044-03-15": the birth date as the list shows it, into text
// (room for 32 characters); returns its length.
inline size_t FormatChartDate(int year, int month, int day, char* text) {
    const auto two = [](char* at, int value) {
        at[0] = static_cast<char>('0' + value / 10);
        at[1] = static_cast<char>('0' + value % 10);
    };
    // The usual dates at once: the search writes one for every date the charts have.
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
