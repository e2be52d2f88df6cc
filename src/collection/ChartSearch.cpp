/*
 * Decides whether a chart's row holds all the words typed, looking in its place, its own texts and
 * its shown date. SetWords must come first, as it prepares a finder for each word and empties the
 * remembered answers. Matches then asks InPlace and InDate, which fill those answers as rows come
 * by. They do so in mutable members of a const object, so calls from several threads at once would
 * need a lock.
 */
#include "collection/ChartSearch.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int DatedYears = 4096;
constexpr size_t DaysOfAYear = 12 * 31;

// A word that can be part of a date as the list shows it ("1985", "1985-06").
bool DateLike(std::string_view word) {
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

// All bits but the top one: 63 words for a place, 15 for a date.
template <class TFound> constexpr size_t BitsOf() {
    return 8 * sizeof(TFound) - 1;
}

template <class TFound> constexpr TFound Known() {
    return static_cast<TFound>(TFound{1} << BitsOf<TFound>());
}

template <class TFound> bool Has(TFound found, size_t word) {
    return ((found >> word) & 1U) != 0;
}

// The birth date as the list shows it, written into date.
std::string_view ShownDate(const TChartRowBlock::TRow& row, char (&date)[32]) {
    return {date, FormatChartDate(row.Year, row.Month, row.Day, date)};
}

} // namespace

void TChartSearch::SetWords(std::vector<std::string> words, std::string_view texts) {
    FWords = std::move(words);
    FDateLike.clear();
    FFinders.clear();
    // Texts counted at 1000 bytes are counted again from 1501 bytes on.
    if (FCountedSize == 0 || texts.size() > FCountedSize / 2 * 3) {
        FByteCounts = SampledByteCounts(texts);
        FCountedSize = texts.size();
    }
    for (const std::string& word : FWords) {
        FDateLike.push_back(DateLike(word));
        FFinders.emplace_back(word, FByteCounts);
    }
    // The bits stand for positions in the old word list and mean nothing for the new one.
    FPlaces.clear();
    FDates.clear();
}

bool TChartSearch::Matches(const TChartRowBlock& rows, const TChartRowBlock::TRow& row) const {
    const std::string_view words = rows.Words(row);
    for (size_t word = 0; word < FWords.size(); ++word) {
        // The remembered place is asked first as the cheapest, the date last. With no words the
        // loop is empty and every row matches.
        if (!InPlace(rows, row.Place, word) && !FFinders[word].In(words) &&
            !(FDateLike[word] && InDate(row, word))) {
            return false;
        }
    }
    return true;
}

bool TChartSearch::InPlace(const TChartRowBlock& rows, uint32_t place, size_t word) const {
    const auto occurs = [&](size_t each) {
        return rows.Places.Second(place).find(FWords[each]) != std::string_view::npos;
    };
    if (word >= BitsOf<TPlaceFound>()) {
        return occurs(word);
    }
    // New entries start at 0, not yet known, and those already found are kept.
    if (place >= FPlaces.size()) {
        FPlaces.resize(rows.Places.Count(), 0);
    }
    TPlaceFound& found = FPlaces[place];
    if (found == 0) {
        found = Known<TPlaceFound>();
        for (size_t each = 0; each < std::min(FWords.size(), BitsOf<TPlaceFound>()); ++each) {
            found |= occurs(each) ? TPlaceFound{1} << each : 0;
        }
    }
    return Has(found, word);
}

bool TChartSearch::InDate(const TChartRowBlock::TRow& row, size_t word) const {
    // Keeps the index below inside the table; other dates are written out and searched.
    const bool kept = row.Year >= 0 && row.Year < DatedYears && row.Month >= 1 && row.Month <= 12 &&
                      row.Day >= 1 && row.Day <= 31;
    if (word >= BitsOf<TDateFound>() || !kept) {
        char date[32];
        return ShownDate(row, date).find(FWords[word]) != std::string_view::npos;
    }
    if (FDates.empty()) {
        FDates.assign(DatedYears * DaysOfAYear, 0);
    }
    // Every month has 31 slots, so 1985-06-15 is at 1985 * 372 + 5 * 31 + 14 = 738589.
    TDateFound& found =
        FDates[static_cast<size_t>(row.Year) * DaysOfAYear + (row.Month - 1U) * 31U + row.Day - 1U];
    if (found == 0) {
        found = FoundInDate(row);
    }
    return Has(found, word);
}

TChartSearch::TDateFound TChartSearch::FoundInDate(const TChartRowBlock::TRow& row) const {
    char date[32];
    const std::string_view text = ShownDate(row, date);
    // With the top bit set, a date holding none of the words differs from 0 and is not searched
    // again.
    auto found = Known<TDateFound>();
    for (size_t word = 0; word < std::min(FWords.size(), BitsOf<TDateFound>()); ++word) {
        if (FDateLike[word] && text.find(FWords[word]) != std::string_view::npos) {
            found |= static_cast<TDateFound>(1U << word);
        }
    }
    return found;
}
