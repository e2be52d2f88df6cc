#pragma once
// TChronocrator: the period lengths of the signs, their names, and the counting step
// of the loosing of the bond.
//
// Conventions
//   Sign numbers count from 0 = Aries to 11 = Pisces and grow past 11 in the listings;
//   every lookup takes them modulo 12 (a negative number is reduced into 0..11 too).
//   TYearType: Modern (365.25-day year, Capricorn 30 years), Egyptian (360-day year,
//   Capricorn 30), Valens (360-day year, Capricorn 27); a value outside the three
//   counts as Valens.
//   Lengths are doubles in days. Level 1 lasts the sign's years, level 2 as many months,
//   level 3 and 4 one twelfth and one 144th of level 2 in 360-day years; Modern scales
//   levels 3 and 4 by the double nearest 1.0145833 (not 365.25/360).
//
// Arithmetic
//   Products and quotients are formed in 80-bit extended precision and rounded to
//   double once; Level4Length(Modern, Cancer) = 5.284288020833333 shows the difference (a plain
//   double product is one unit lower).
//
// State
//   A new object is all zero. CalcPeriod writes FYearLength and FPeriodLength, read back
//   by GetPeriod; LooseBond writes FSign, read back by GetSign. Nothing else has state.

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64,
              "TChronocrator needs the 80-bit extended format (64-bit significand)");

// The year types in the order of their radio group items.
enum class TYearType : int32_t { Modern = 0, Egyptian = 1, Valens = 2 };

constexpr int32_t KSignCount = 12;
// The sign names by reduced sign number, 0 = Aries .. 11 = Pisces.
inline constexpr std::array<std::string_view, KSignCount> KLongSignNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
inline constexpr std::array<std::string_view, KSignCount> KShortSignNames = {
    "Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sa", "Cp", "Aq", "Pi"};

// Any sign number reduced into 0..11.
constexpr int32_t SignIndex(int32_t sign) {
    const int32_t index = sign % KSignCount;
    return index < 0 ? index + KSignCount : index;
}

class TChronocrator {
public:
    // FPeriodLength := years of the sign x days per year, divided by 1 (level 1) or by
    // 12 (level 2 and any other level).
    void CalcPeriod(int32_t level, TYearType yearType, int32_t sign);
    double GetPeriod() const { return FPeriodLength; }

    // FSign := sign + 6, not reduced: the count jumps to the opposite sign.
    void LooseBond(int32_t sign) { FSign = sign + 6; }
    int32_t GetSign() const { return FSign; }

    // "Aries" .. "Pisces" and "Ar" .. "Pi".
    std::string LongSignName(int32_t sign) const;
    std::string ShortSignName(int32_t sign) const;

    // Level 3 and level 4 lengths in days; they touch no field.
    double Level3Length(TYearType yearType, int32_t sign) const;
    double Level4Length(TYearType yearType, int32_t sign) const;

private:
    int32_t FSign = 0;
    double FYearLength = 0.0;
    double FPeriodLength = 0.0;
};
