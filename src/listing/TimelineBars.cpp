#include "listing/TimelineBars.h"

#include <algorithm>

TTimelineBands TimelineBands(const std::vector<TListingEntry>& entries, double listingEnd) {
    TTimelineBands bands;
    const auto nextStart = [&](std::size_t n) {
        return n + 1 < entries.size() ? entries[n + 1].JulianDay : listingEnd;
    };
    std::ptrdiff_t openMajor = -1;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const double start = entries[n].JulianDay;
        if (entries[n].Level == 1) {
            if (openMajor >= 0) {
                bands.Majors[static_cast<std::size_t>(openMajor)].End = start;
            }
            openMajor = static_cast<std::ptrdiff_t>(bands.Majors.size());
            bands.Majors.push_back({n, start, listingEnd});
        }
        if (entries[n].Level <= 2) {
            bands.Subs.push_back({n, start, nextStart(n)});
        }
    }
    return bands;
}

std::ptrdiff_t BarOfEntry(const std::vector<TTimelineBar>& bars, std::size_t entry) {
    const auto found =
        std::lower_bound(bars.begin(), bars.end(), entry,
                         [](const TTimelineBar& bar, std::size_t n) { return bar.Entry < n; });
    return found != bars.end() && found->Entry == entry ? found - bars.begin() : -1;
}

std::pair<std::size_t, std::size_t> BarsWithin(const std::vector<TTimelineBar>& bars, double from,
                                               double to) {
    // Ends never decrease either, as each bar ends at or before the next one's end.
    const auto first =
        std::upper_bound(bars.begin(), bars.end(), from,
                         [](double day, const TTimelineBar& bar) { return day < bar.End; });
    const auto last = std::upper_bound(
        first, bars.end(), to, [](double day, const TTimelineBar& bar) { return day < bar.Start; });
    return {static_cast<std::size_t>(first - bars.begin()),
            static_cast<std::size_t>(last - bars.begin())};
}
