// The marks of the worked Cancer/Valens listing: its peaks from the start sign and
// from another reference, its loosing of the bond, now under fixed moments, the
// periods' ends, and the marks' texts.

#include "listing/Marks.h"
#include "calendar/DateTime.h"
#include "listing/Listing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double KNoon2000 = 2451545.0;
constexpr int32_t KAries = 0;
constexpr int32_t KCancer = 3;
constexpr int32_t KLeo = 4;

TMajorWalk CancerValens(int32_t majors, int32_t capacity = 2600) {
    return {KNoon2000, KCancer, TYearType::Valens, majors, true, capacity};
}

std::vector<TListingEntry> MainListing(const TMajorWalk& walk) {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> entries;
    ListMajorPeriods(chronocrator, converter, walk, entries);
    return entries;
}

std::vector<TListingEntry> SubListing(double start, int32_t sign) {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> entries;
    ListSubPeriods(chronocrator, converter, TYearType::Valens, start, sign, entries);
    return entries;
}

double MainEnd(const TMajorWalk& walk, std::size_t listed) {
    TChronocrator chronocrator;
    return MajorListingEnd(chronocrator, walk, listed);
}

double SubEnd(double start, int32_t sign, std::size_t listed) {
    TChronocrator chronocrator;
    return SubListingEnd(chronocrator, TYearType::Valens, start, sign, listed);
}

std::vector<TPeriodMarks> MarksOfMainListing(const TMajorWalk& walk, const TMarkBasis& basis) {
    const std::vector<TListingEntry> entries = MainListing(walk);
    return ListingMarks(entries, PeriodEnds(entries, MainEnd(walk, entries.size())), basis);
}

// The list lines (the header's three lines first) whose marks pass the test.
template <class TTest>
std::vector<int32_t> LinesWhere(const std::vector<TPeriodMarks>& marks, TTest&& test) {
    std::vector<int32_t> lines;
    for (std::size_t n = 0; n < marks.size(); ++n) {
        if (test(marks[n])) {
            lines.push_back(static_cast<int32_t>(n) + KHeaderLineCount);
        }
    }
    return lines;
}

double MomentOf(int year, int month, int day, int hour) {
    return JulianDayOfDateTime(EncodeDateTime(year, month, day, hour, 0, 0, 0));
}

} // namespace

// One major: Cn Le Vi Li Sc Sa Cp Aq Pi Ar Ta Ge, then the bond is loosed to Cp Aq Pi Ar Ta.
TEST(Marks, PeaksOfTheCancerMajorFromTheStartSignAndFromAnotherReference) {
    struct TCase {
        int32_t Reference;
        std::vector<int32_t> Peaks;
        std::vector<int32_t> Tenths;
    };
    const std::vector<TCase> cases = {
        {KCancer, {3, 6, 9, 12, 15, 18}, {12, 18}},        // Cn Li Cp Ar Cp Ar; Aries is 10th
        {KLeo, {4, 7, 10, 13, 16, 19}, {13, 19}},          // Le Sc Aq Ta Aq Ta; Taurus is 10th
        {KAries + 12 * 3, {3, 6, 9, 12, 15, 18}, {9, 15}}, // Capricorn is 10th from Aries
    };
    for (const TCase& c : cases) {
        const auto marks = MarksOfMainListing(CancerValens(1), {c.Reference, 0.0});
        EXPECT_EQ(LinesWhere(marks, [](const TPeriodMarks& m) { return m.Peak; }), c.Peaks)
            << "from sign " << c.Reference;
        EXPECT_EQ(LinesWhere(marks, [](const TPeriodMarks& m) { return m.Tenth; }), c.Tenths)
            << "from sign " << c.Reference;
    }
}

TEST(Marks, TheLoosingOfTheBondIsTheCapricornLine15) {
    const auto marks = MarksOfMainListing(CancerValens(1), {KCancer, 0.0});
    EXPECT_EQ(LinesWhere(marks, [](const TPeriodMarks& m) { return m.Loosing; }),
              std::vector<int32_t>{15});
    EXPECT_EQ(MarksText(marks[15 - KHeaderLineCount]), "peak; loosing of the bond");
}

TEST(Marks, NowMarksTheMajorAndTheSubThatContainIt) {
    struct TCase {
        const char* What;
        double Now;
        std::vector<int32_t> Lines;
    };
    const std::vector<TListingEntry> two = MainListing(CancerValens(2));
    const std::vector<TCase> cases = {
        {"inside the Libra sub", MomentOf(2005, 6, 1, 12), {3, 6}},
        {"at the Scorpio sub's start", two[4].JulianDay, {3, 7}},
        {"inside the first sub", MomentOf(2001, 3, 1, 0), {3}},
        {"in the last sub", MomentOf(2024, 6, 1, 0), {3, 19}},
        {"at the listing's end", two[17].JulianDay, {}},
        {"before the listing", MomentOf(1990, 1, 1, 0), {}},
        {"after the listing", MomentOf(2100, 1, 1, 0), {}},
    };
    for (const TCase& c : cases) {
        const auto marks = MarksOfMainListing(CancerValens(1), {KCancer, c.Now});
        EXPECT_EQ(LinesWhere(marks, [](const TPeriodMarks& m) { return m.Now; }), c.Lines)
            << c.What;
    }
}

TEST(Marks, NowMarksOneLevel3AndOneLevel4LineOfTheSubListing) {
    const std::vector<TListingEntry> main = MainListing(CancerValens(1));
    const TListingEntry& libra = main[3];
    const std::vector<TListingEntry> entries = SubListing(libra.JulianDay, libra.Sign);
    const std::vector<double> ends =
        PeriodEnds(entries, SubEnd(libra.JulianDay, libra.Sign, entries.size()));
    const auto marks = ListingMarks(entries, ends, {KCancer, MomentOf(2005, 6, 1, 12)});
    const auto lines = LinesWhere(marks, [](const TPeriodMarks& m) { return m.Now; });
    ASSERT_EQ(lines.size(), 2u);
    const TListingEntry& level3 = entries[lines[0] - KHeaderLineCount];
    const TListingEntry& level4 = entries[lines[1] - KHeaderLineCount];
    EXPECT_EQ(level3.Level, 3);
    EXPECT_EQ(level4.Level, 4);
    EXPECT_LE(level3.JulianDay, level4.JulianDay);
    EXPECT_LE(ends[lines[1] - KHeaderLineCount], ends[lines[0] - KHeaderLineCount]);
    // Before the sub period and after it, no line holds now.
    for (const double outside : {libra.JulianDay - 1.0, ends.back() + 1.0}) {
        const auto none = ListingMarks(entries, ends, {KCancer, outside});
        EXPECT_TRUE(LinesWhere(none, [](const TPeriodMarks& m) { return m.Now; }).empty());
    }
}

TEST(Marks, PeriodsEndWhereTheNextOfTheirLevelOrHigherBegins) {
    const std::vector<TListingEntry> two = MainListing(CancerValens(2));
    const std::vector<TListingEntry> one = MainListing(CancerValens(1));
    const std::vector<double> ends = PeriodEnds(one, MainEnd(CancerValens(1), one.size()));
    ASSERT_EQ(one.size(), 17u);
    // The Cancer major and its last sub end where the Leo major begins, bit for bit.
    EXPECT_EQ(ends[0], two[17].JulianDay);
    EXPECT_EQ(ends[16], two[17].JulianDay);
    for (std::size_t n = 1; n < 16; ++n) {
        EXPECT_EQ(ends[n], one[n + 1].JulianDay) << "sub " << n;
    }
    // One period's end, as the lists find it, is the same as all of them at once.
    const double end = MainEnd(CancerValens(2), two.size());
    const std::vector<double> twoEnds = PeriodEnds(two, end);
    const std::vector<TListingEntry> subs = SubListing(two[20].JulianDay, two[20].Sign);
    const double subEnd = SubEnd(two[20].JulianDay, two[20].Sign, subs.size());
    const std::vector<double> subEnds = PeriodEnds(subs, subEnd);
    for (std::size_t n = 0; n < two.size(); ++n) {
        EXPECT_EQ(PeriodEnd(two, n, end), twoEnds[n]) << "line " << n;
    }
    for (std::size_t n = 0; n < subs.size(); ++n) {
        EXPECT_EQ(PeriodEnd(subs, n, subEnd), subEnds[n]) << "sub line " << n;
    }
}

TEST(Marks, AListingCutShortEndsWhereItsNextPeriodWouldBegin) {
    const std::vector<TListingEntry> full = MainListing(CancerValens(2));
    for (const int32_t capacity : {1, 10, 17, 18}) {
        const std::vector<TListingEntry> cut = MainListing(CancerValens(2, capacity));
        ASSERT_EQ(cut.size(), static_cast<std::size_t>(capacity));
        EXPECT_EQ(MainEnd(CancerValens(2, capacity), cut.size()), full[capacity].JulianDay)
            << "capacity " << capacity;
    }
    EXPECT_EQ(MainEnd(CancerValens(0), 0), KNoon2000);
}

TEST(Marks, TheSubListingEndsWithItsLastLevel3Period) {
    const std::vector<TListingEntry> main = MainListing(CancerValens(1));
    for (const std::size_t sub : {0u, 3u, 12u}) {
        const TListingEntry& parent = main[sub];
        const std::vector<TListingEntry> entries = SubListing(parent.JulianDay, parent.Sign);
        const double end = SubEnd(parent.JulianDay, parent.Sign, entries.size());
        const std::vector<double> ends = PeriodEnds(entries, end);
        // The last level-3 period keeps its full length: it ends at or past the parent's
        // end, and no period ends before it begins or after the listing.
        EXPECT_GE(end, main[sub + 1].JulianDay) << "sub " << sub;
        for (std::size_t n = 0; n < entries.size(); ++n) {
            EXPECT_LT(entries[n].JulianDay, ends[n]) << "sub " << sub << " line " << n;
            EXPECT_LE(ends[n], end) << "sub " << sub << " line " << n;
        }
        // Cut after its first level-3 period, it ends where the second begins.
        std::size_t second = 1;
        while (entries[second].Level != 3) {
            ++second;
        }
        EXPECT_EQ(SubEnd(parent.JulianDay, parent.Sign, second), entries[second].JulianDay);
    }
}

TEST(Marks, TextsJoinTheMarksInTheirOrder) {
    struct TCase {
        TPeriodMarks Marks;
        const char* Text;
    };
    const std::vector<TCase> cases = {
        {{false, false, false, false}, ""},
        {{true, false, false, false}, "peak"},
        {{true, true, false, false}, "peak, tenth from Fortune"},
        {{false, false, true, false}, "loosing of the bond"},
        {{false, false, false, true}, "now"},
        {{true, true, true, true}, "peak, tenth from Fortune; loosing of the bond; now"},
        {{false, false, true, true}, "loosing of the bond; now"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(MarksText(c.Marks), c.Text);
        EXPECT_EQ(c.Marks.Any(), *c.Text != '\0') << c.Text;
    }
}

TEST(Marks, DateTimesBecomeJulianDays) {
    EXPECT_EQ(JulianDayOfDateTime(0.0), 2415018.5);
    EXPECT_EQ(JulianDayOfDateTime(EncodeDateTime(2000, 1, 1, 12, 0, 0, 0)), KNoon2000);
    EXPECT_EQ(JulianDayOfDateTime(-1.25), 2415017.75); // 1899-12-29 06:00
}

TEST(Marks, AListingReturnsTheEndThatASecondWalkFinds) {
    struct TCase {
        TMajorWalk Walk;
        const char* What;
    };
    const std::vector<TCase> cases = {
        {CancerValens(1), "one major"},
        {CancerValens(13), "thirteen majors, the bond loosed"},
        {{KNoon2000, 9, TYearType::Modern, 200, false, 2600}, "200 Modern majors, cut"},
        {{KNoon2000, 0, TYearType::Egyptian, 3, true, 2600}, "Egyptian"},
        {CancerValens(2, 17), "cut at a major line"},
        {CancerValens(0), "no majors"},
    };
    for (const TCase& c : cases) {
        TChronocrator chronocrator;
        TDate converter;
        std::vector<TListingEntry> entries;
        const double end = ListMajorPeriods(chronocrator, converter, c.Walk, entries);
        EXPECT_EQ(end, MainEnd(c.Walk, entries.size())) << c.What;
        if (!entries.empty()) {
            const TListingEntry& last = entries.back();
            TChronocrator subs;
            std::vector<TListingEntry> subEntries;
            const double subEnd = ListSubPeriods(subs, converter, c.Walk.YearType, last.JulianDay,
                                                 last.Sign, subEntries);
            TChronocrator again;
            EXPECT_EQ(subEnd, SubListingEnd(again, c.Walk.YearType, last.JulianDay, last.Sign,
                                            subEntries.size()))
                << c.What;
        }
    }
}
