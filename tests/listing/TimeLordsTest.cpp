// The time lords of a moment against the listings' own lines: for every year type
// and bond option, at the second before and at the start of periods of every level
// (those after a loosing of the bond at levels 2 to 4 among them), the lords are the
// lines of the main and the sub-period listing that hold the moment, and their ends
// the starts of the lines that follow; for a birth of 1975 and one of 1480, whose
// periods run across the 1582 reform.

#include "listing/TimeLords.h"

#include "listing/Listing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double Second = 1.0 / 86400.0;
// 1975 March 3, 14:24 in the birth's clock: no period starts on a day boundary.
constexpr double Birth1975 = 2442475.1;
// 1480 October 20 (Julian), 20:38: the periods run across the 1582 reform.
constexpr double Birth1480 = 2262000.36;
constexpr int32_t MajorCount = 30;

struct TOption {
    std::string Name;
    TYearType YearType;
    bool LooseBondAlways;
    int32_t StartSign;
    double Birth = Birth1975;
};

std::ostream& operator<<(std::ostream& out, const TOption& option) {
    return out << option.Name;
}

std::vector<TListingEntry> MainListing(const TOption& option) {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> entries;
    ListMajorPeriods(chronocrator, converter,
                     {option.Birth, option.StartSign, option.YearType, MajorCount,
                      option.LooseBondAlways, 100000},
                     entries);
    return entries;
}

std::vector<TListingEntry> SubListing(const TOption& option, const TTimeLord& sub) {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> entries;
    ListSubPeriods(chronocrator, converter, option.YearType, sub.Begins, sub.Sign, entries);
    return entries;
}

// The lord of a level read off listed lines: the last line of a level in [first, lines)
// that begins at or before the moment, before any line of a level above it; upper is
// the level that ends the search; sharing: a line of the level above counts as this
// level's first.
TTimeLord ListedLord(const std::vector<TListingEntry>& lines, std::size_t& at, int32_t level,
                     double moment, double parentEnd) {
    TTimeLord lord{level, lines[at].Sign, lines[at].JulianDay, parentEnd, lines[at].AfterLoosing};
    std::size_t n = at + 1;
    for (; n < lines.size() && lines[n].Level >= level; ++n) {
        if (lines[n].Level != level) {
            continue;
        }
        if (lines[n].JulianDay > moment) {
            lord.Ends = lines[n].JulianDay;
            break;
        }
        at = n;
        lord = {level, lines[n].Sign, lines[n].JulianDay, parentEnd, lines[n].AfterLoosing};
    }
    if (n < lines.size() && lines[n].Level < level && lord.Ends == parentEnd) {
        lord.Ends = lines[n].JulianDay;
    }
    return lord;
}

TTimeLords ListedLords(const TOption& option, const std::vector<TListingEntry>& main,
                       double moment) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < main.size(); ++n) {
        if (main[n].Level == 1 && main[n].JulianDay <= moment) {
            at = n;
        }
    }
    TTimeLords lords{};
    std::size_t next = at + 1;
    while (next < main.size() && main[next].Level != 1) {
        ++next;
    }
    lords[0] = {1, main[at].Sign, main[at].JulianDay, main[next].JulianDay, main[at].AfterLoosing};
    lords[1] = ListedLord(main, at, 2, moment, lords[0].Ends);
    lords[1].Level = 2;
    const std::vector<TListingEntry> sub = SubListing(option, lords[1]);
    std::size_t subAt = 0;
    for (std::size_t n = 0; n < sub.size(); ++n) {
        if (sub[n].Level == 3 && sub[n].JulianDay <= moment) {
            subAt = n;
        }
    }
    std::size_t subNext = subAt + 1;
    while (subNext < sub.size() && sub[subNext].Level != 3) {
        ++subNext;
    }
    lords[2] = {3, sub[subAt].Sign, sub[subAt].JulianDay,
                subNext < sub.size() ? sub[subNext].JulianDay : lords[1].Ends,
                sub[subAt].AfterLoosing};
    ++subAt;
    lords[3] = ListedLord(sub, subAt, 4, moment, lords[2].Ends);
    return lords;
}

// Starts to probe: a few of each level, and every one after a loosing of the bond.
std::vector<double> ProbedStarts(const TOption& option, const std::vector<TListingEntry>& main) {
    std::vector<double> starts;
    for (std::size_t n = 0; n < main.size(); ++n) {
        const TListingEntry& line = main[n];
        if (line.Level == 1 || line.AfterLoosing || n % 37 == 0) {
            starts.push_back(line.JulianDay);
        }
        if (line.Level == 2 && (line.AfterLoosing || n % 53 == 0)) {
            TTimeLord sub{2, line.Sign, line.JulianDay, 0.0, false};
            const std::vector<TListingEntry> lines = SubListing(option, sub);
            for (std::size_t k = 0; k < lines.size(); ++k) {
                if (lines[k].AfterLoosing || k % 29 == 5) {
                    starts.push_back(lines[k].JulianDay);
                }
            }
        }
    }
    return starts;
}

void ExpectSameLords(const TTimeLords& found, const TTimeLords& listed, double moment) {
    for (std::size_t level = 0; level < 4; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1) + " at " + std::to_string(moment));
        EXPECT_EQ(found[level].Level, listed[level].Level);
        EXPECT_EQ(found[level].Sign, listed[level].Sign);
        EXPECT_EQ(found[level].Begins, listed[level].Begins);
        EXPECT_EQ(found[level].Ends, listed[level].Ends);
        EXPECT_EQ(found[level].AfterLoosing, listed[level].AfterLoosing);
        EXPECT_LE(found[level].Begins, moment);
    }
}

class TimeLords : public testing::TestWithParam<TOption> {};

TEST_P(TimeLords, AreTheListedLinesThatHoldTheMoment) {
    const TOption& option = GetParam();
    const std::vector<TListingEntry> main = MainListing(option);
    const TReleasing releasing{option.Birth, option.StartSign, option.YearType,
                               option.LooseBondAlways};
    TChronocrator chronocrator;
    int32_t loosings[5] = {};
    // The last major's end is the walk's business, not its lines'.
    double lastMajorStart = option.Birth;
    for (const TListingEntry& line : main) {
        lastMajorStart = line.Level == 1 ? line.JulianDay : lastMajorStart;
    }
    for (const double start : ProbedStarts(option, main)) {
        for (const double moment : {start - Second, start, start + 0.4}) {
            if (moment < option.Birth || moment >= lastMajorStart) {
                continue;
            }
            const auto lords = TimeLordsAt(chronocrator, releasing, moment);
            ASSERT_TRUE(lords.has_value());
            const TTimeLords listed = ListedLords(option, main, moment);
            ExpectSameLords(*lords, listed, moment);
            for (const TTimeLord& lord : *lords) {
                loosings[lord.Level] += lord.AfterLoosing && lord.Begins == moment ? 1 : 0;
            }
        }
    }
    // The table reached a loosing of the bond at each of levels 2 to 4, at its start.
    for (int32_t level = 2; level <= 4; ++level) {
        EXPECT_GT(loosings[level], 0) << "level " << level;
    }
}

TEST_P(TimeLords, BeginAtTheMomentOfAStartAndNotASecondBefore) {
    const TOption& option = GetParam();
    const std::vector<TListingEntry> main = MainListing(option);
    const TReleasing releasing{option.Birth, option.StartSign, option.YearType,
                               option.LooseBondAlways};
    TChronocrator chronocrator;
    const double start = main[5].JulianDay;
    const auto at = TimeLordsAt(chronocrator, releasing, start);
    const auto before = TimeLordsAt(chronocrator, releasing, start - Second);
    ASSERT_TRUE(at && before);
    const std::size_t level = static_cast<std::size_t>(main[5].Level - 1);
    EXPECT_EQ((*at)[level].Begins, start);
    EXPECT_EQ((*before)[level].Ends, start);
    EXPECT_LT((*before)[level].Begins, start);
    EXPECT_FALSE(TimeLordsAt(chronocrator, releasing, option.Birth - Second).has_value());
    EXPECT_EQ((*TimeLordsAt(chronocrator, releasing, option.Birth))[3].Begins, option.Birth);
}

INSTANTIATE_TEST_SUITE_P(
    EveryYearTypeAndBond, TimeLords,
    testing::Values(TOption{"ModernAlways", TYearType::Modern, true, 9},
                    TOption{"ModernNever", TYearType::Modern, false, 9},
                    TOption{"EgyptianAlways", TYearType::Egyptian, true, 6},
                    TOption{"EgyptianNever", TYearType::Egyptian, false, 3},
                    TOption{"ValensAlways", TYearType::Valens, true, 10},
                    TOption{"ValensNever", TYearType::Valens, false, 0},
                    TOption{"ModernAcrossTheReform", TYearType::Modern, true, 9, Birth1480},
                    TOption{"ValensAcrossTheReform", TYearType::Valens, false, 4, Birth1480}),
    [](const testing::TestParamInfo<TOption>& param) { return param.param.Name; });

} // namespace
