#pragma once
// What a chart is of, as the exchange format types its records: a person of
// either sex, an event, a country or an organisation; unknown until given.
// Header only: the collection's module, which links nothing of the program,
// stores it by its caption.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class TChartSex : int8_t { Unknown, Male, Female, Event, Country, Organisation };

// The captions in the order of TChartSex, as the chart window lists them and the
// collection stores them.
inline constexpr std::array<const char*, 6> ChartSexCaptions = {
    "Unknown", "Male", "Female", "Event", "Country", "Organisation"};

inline const char* ChartSexCaption(TChartSex sex) {
    return ChartSexCaptions[static_cast<size_t>(sex)];
}

// The kind of a caption; Unknown for one the list does not hold.
inline TChartSex ChartSexOfCaption(std::string_view caption) {
    for (size_t i = 0; i < ChartSexCaptions.size(); ++i) {
        if (caption == ChartSexCaptions[i]) {
            return static_cast<TChartSex>(i);
        }
    }
    return TChartSex::Unknown;
}
