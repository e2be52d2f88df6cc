#pragma once
// The list's search: a chart is found when every word typed occurs in its folded
// name, place or notes, or (a word of digits and dashes) in its birth date as the
// list shows it ("1985", "1985-06"). What a place or a date holds of the words is
// found once per search, not once per chart: charts share a few places, and a
// million charts fewer than fifty thousand dates. Each chart's own texts are
// searched for a word by its rarest byte in them (collection/WordFinder.h).

#include "collection/ChartRows.h"
#include "collection/WordFinder.h"

#include <string>
#include <vector>

class TChartSearch {
public:
    // Folded words; none empty. texts: the charts' texts to be searched, or a
    // part of them like the rest, for how common each byte is.
    void SetWords(std::vector<std::string> words, std::string_view texts);
    const std::vector<std::string>& Words() const { return FWords; }
    // Forgets what the places held, and how common each byte is in the texts: the
    // rows searched are others.
    void ForgetRows() {
        FPlaces.clear();
        FCountedSize = 0;
    }
    bool Matches(const TChartRowBlock& rows, const TChartRowBlock::TRow& row) const;

private:
    // Bit w of each answer tells whether word w occurs; the top bit that it is known.
    // Words past the bits are looked for each time.
    using TPlaceFound = uint64_t;
    using TDateFound = uint16_t;

    bool InPlace(const TChartRowBlock& rows, uint32_t place, size_t word) const;
    bool InDate(const TChartRowBlock::TRow& row, size_t word) const;
    // The words occurring in the date as the list shows it, of those with a bit.
    TDateFound FoundInDate(const TChartRowBlock::TRow& row) const;

    std::vector<std::string> FWords;
    std::vector<TWordFinder> FFinders;
    // Counted again only when the texts have grown by half, not at each keystroke.
    TByteCounts FByteCounts{};
    size_t FCountedSize = 0;
    std::vector<bool> FDateLike;
    mutable std::vector<TPlaceFound> FPlaces;
    // By day from the year 0 to 4095, as most birth dates are; others are written
    // each time.
    mutable std::vector<TDateFound> FDates;
};
