#include "chart/GlyphSpread.h"

#include "chart/Lots.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace {

// A run of neighbouring points drawn gap apart around their mean.
struct TGroup {
    std::size_t First; // into the sorted points
    std::size_t Count;
    double Sum; // of the unwrapped longitudes

    double Begin(double gap) const {
        return Sum / static_cast<double>(Count) - gap * static_cast<double>(Count - 1) / 2.0;
    }
    double End(double gap) const { return Begin(gap) + gap * static_cast<double>(Count - 1); }
};

// The sorted points unwrapped upwards from the one after the widest gap between
// neighbours, so that no group has to cross the wrap; after is that one's index.
std::vector<double> Unwrapped(std::vector<double> sorted, std::size_t& after) {
    after = 0;
    double widest = -1.0;
    for (std::size_t n = 0; n < sorted.size(); ++n) {
        const double next = n + 1 < sorted.size() ? sorted[n + 1] : sorted[0] + 360.0;
        if (next - sorted[n] > widest) {
            widest = next - sorted[n];
            after = (n + 1) % sorted.size();
        }
    }
    std::rotate(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(after), sorted.end());
    for (std::size_t n = 1; n < sorted.size(); ++n) {
        while (sorted[n] < sorted[n - 1]) {
            sorted[n] += 360.0;
        }
    }
    return sorted;
}

// Merges neighbouring groups until none comes closer than the gap to the next.
std::vector<TGroup> Grouped(const std::vector<double>& points, double gap) {
    std::vector<TGroup> groups;
    for (std::size_t n = 0; n < points.size(); ++n) {
        groups.push_back({n, 1, points[n]});
        while (groups.size() > 1 &&
               groups.back().Begin(gap) - groups[groups.size() - 2].End(gap) < gap) {
            const TGroup last = groups.back();
            groups.pop_back();
            groups.back().Count += last.Count;
            groups.back().Sum += last.Sum;
        }
    }
    // Across the wrap: the last group's end must stay a gap short of the first's begin.
    if (groups.size() > 1 && groups.front().Begin(gap) + 360.0 - groups.back().End(gap) < gap) {
        const double sum = std::accumulate(points.begin(), points.end(), 0.0);
        groups.assign(1, TGroup{0, points.size(), sum});
    }
    return groups;
}

} // namespace

std::vector<double> SpreadGlyphs(const std::vector<double>& longitudes, double gap) {
    if (longitudes.empty()) {
        return {};
    }
    gap = std::min(gap, 360.0 / static_cast<double>(longitudes.size()));
    std::vector<std::size_t> order(longitudes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<double> reduced(longitudes.size());
    for (std::size_t n = 0; n < longitudes.size(); ++n) {
        reduced[n] = ReducedDegrees(longitudes[n]);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return reduced[a] < reduced[b]; });
    std::vector<double> sorted(order.size());
    std::transform(order.begin(), order.end(), sorted.begin(),
                   [&](std::size_t n) { return reduced[n]; });
    std::size_t shift = 0;
    const std::vector<double> points = Unwrapped(sorted, shift);
    std::vector<double> spread(longitudes.size());
    for (const TGroup& group : Grouped(points, gap)) {
        for (std::size_t k = 0; k < group.Count; ++k) {
            const std::size_t sortedIndex = (group.First + k + shift) % points.size();
            spread[order[sortedIndex]] =
                ReducedDegrees(group.Begin(gap) + gap * static_cast<double>(k));
        }
    }
    return spread;
}
