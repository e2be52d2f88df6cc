#include "listing/Marks.h"

#include "periods/Chronocrators.h"

#include <cmath>

namespace {

// Julian Day of day 0 of the date-time values, 1899-12-30 00:00.
constexpr long double KDateTimeEpoch = 2415018.5L;

// How many signs past the reference: 0 for the reference itself, 9 for the 10th.
int32_t SignsPast(int32_t sign, int32_t referenceSign) {
    return SignIndex(SignIndex(sign) - SignIndex(referenceSign));
}

} // namespace

std::vector<double> PeriodEnds(const std::vector<TListingEntry>& entries, double listingEnd) {
    std::vector<double> ends(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        ends[n] = PeriodEnd(entries, n, listingEnd);
    }
    return ends;
}

double PeriodEnd(const std::vector<TListingEntry>& entries, std::size_t n, double listingEnd) {
    for (std::size_t next = n + 1; next < entries.size(); ++next) {
        if (entries[next].Level <= entries[n].Level) {
            return entries[next].JulianDay;
        }
    }
    return listingEnd;
}

bool IsAngularTo(int32_t sign, int32_t referenceSign) {
    return SignsPast(sign, referenceSign) % 3 == 0;
}

bool IsTenthFrom(int32_t sign, int32_t referenceSign) {
    return SignsPast(sign, referenceSign) == 9;
}

TPeriodMarks MarksOf(const TListingEntry& entry, double end, const TMarkBasis& basis) {
    TPeriodMarks marks;
    marks.Peak = IsAngularTo(entry.Sign, basis.ReferenceSign);
    marks.Tenth = IsTenthFrom(entry.Sign, basis.ReferenceSign);
    marks.Loosing = entry.AfterLoosing;
    marks.Now = entry.JulianDay <= basis.Now && basis.Now < end;
    return marks;
}

std::vector<TPeriodMarks> ListingMarks(const std::vector<TListingEntry>& entries,
                                       const std::vector<double>& ends, const TMarkBasis& basis) {
    std::vector<TPeriodMarks> marks;
    marks.reserve(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        marks.push_back(MarksOf(entries[n], ends[n], basis));
    }
    return marks;
}

std::string MarksText(const TPeriodMarks& marks) {
    std::string text;
    const auto add = [&text](const char* mark) {
        if (!text.empty()) {
            text += "; ";
        }
        text += mark;
    };
    if (marks.Peak) {
        add(marks.Tenth ? "peak, tenth from Fortune" : "peak");
    }
    if (marks.Loosing) {
        add("loosing of the bond");
    }
    if (marks.Now) {
        add("now");
    }
    return text;
}

double JulianDayOfDateTime(TDateTime value) {
    const long double days = std::trunc(static_cast<long double>(value));
    const long double timeOfDay = std::fabs(static_cast<long double>(value) - days);
    return static_cast<double>(KDateTimeEpoch + days + timeOfDay);
}
