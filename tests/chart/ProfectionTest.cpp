// The annual profection across birthdays: the minute before and of a birthday, a
// birth on 29 February in common and leap years, a birth before the 1582 reform and
// one across it, a moment before the birth, and the lords by domicile.

#include "chart/Profection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Moments hold the time of day as a fraction of a day, so one minute is 1/1440 and 10.0 / 24.0 -
// Minute reads 09:59.
constexpr double Minute = 1.0 / 1440.0;

// One birth and one later or earlier moment, with the age and text they must give. AscendantSign
// counts from 0 for Aries to 11 for Pisces. Text is compared only when a profection exists, so the
// case before the birth leaves it empty.
struct TProfectionCase {
    std::string Name;
    TLocalMoment Birth;
    int32_t AscendantSign;
    TLocalMoment Moment;
    int32_t Age; // -1: before the birth
    std::string Text;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const TProfectionCase& item) {
    return out << item.Name;
}

class Profections : public testing::TestWithParam<TProfectionCase> {};

TEST_P(Profections, CountTheCompletedYearsOnFromTheAscendantsSign) {
    const TProfectionCase& item = GetParam();
    // The two functions report a moment before the birth differently: CompletedYears returns -1,
    // while AnnualProfection returns an empty optional.
    EXPECT_EQ(CompletedYears(item.Birth, item.Moment), item.Age);
    const auto profection = AnnualProfection(item.Birth, item.AscendantSign, item.Moment);
    ASSERT_EQ(profection.has_value(), item.Age >= 0);
    if (profection) {
        EXPECT_EQ(profection->Age, item.Age);
        // The text also checks the sign, which is the Ascendant's sign moved on by the age, modulo
        // 12: 3 + 41 = 44 leaves 8, Sagittarius, and a minute later 3 + 42 = 45 leaves 9,
        // Capricorn.
        EXPECT_EQ(ProfectionText(*profection), item.Text);
    }
}

const TLocalMoment Birth1980{1980, 1, 15, 10.0 / 24.0};
// Born at noon on a day that common years lack. In 2023 the new year of age begins with 1 March at
// 0.0, not at noon, while in 2024 the case stands on 29 February at noon itself.
const TLocalMoment Leapling{1988, 2, 29, 0.5};
const TLocalMoment Birth1500{1500, 3, 10, 0.25};

// The reform case spans only 725 real days, since ten dates were dropped in October 1582, yet the
// age is 2; dividing elapsed days by a year's length would give 1.
INSTANTIATE_TEST_SUITE_P(
    Birthdays, Profections,
    testing::Values(
        TProfectionCase{"MinuteBeforeTheBirthday",
                        Birth1980,
                        3,
                        {2022, 1, 15, 10.0 / 24.0 - Minute},
                        41,
                        "Profection: age 41, Sagittarius; lord of the year Jupiter"},
        TProfectionCase{"AtTheBirthdaysMinute",
                        Birth1980,
                        3,
                        {2022, 1, 15, 10.0 / 24.0},
                        42,
                        "Profection: age 42, Capricorn; lord of the year Saturn"},
        TProfectionCase{"TheDayBeforeTheBirthday",
                        Birth1980,
                        0,
                        {2021, 1, 14, 0.9},
                        40,
                        "Profection: age 40, Leo; lord of the year Sun"},
        TProfectionCase{"TheBirthItself", Birth1980, 4, Birth1980, 0,
                        "Profection: age 0, Leo; lord of the year Sun"},
        TProfectionCase{
            "AMinuteBeforeTheBirth", Birth1980, 4, {1980, 1, 15, 10.0 / 24.0 - Minute}, -1, ""},
        TProfectionCase{"LeaplingOnTheLastOfFebruaryOfACommonYear",
                        Leapling,
                        11,
                        {2023, 2, 28, 1.0 - Minute},
                        34,
                        "Profection: age 34, Capricorn; lord of the year Saturn"},
        TProfectionCase{"LeaplingOnTheFirstOfMarchOfACommonYear",
                        Leapling,
                        11,
                        {2023, 3, 1, 0.0},
                        35,
                        "Profection: age 35, Aquarius; lord of the year Saturn"},
        TProfectionCase{"LeaplingOnTheBirthdayOfALeapYear",
                        Leapling,
                        11,
                        {2024, 2, 29, 0.5},
                        36,
                        "Profection: age 36, Pisces; lord of the year Jupiter"},
        TProfectionCase{"JulianDayBeforeTheBirthday",
                        Birth1500,
                        2,
                        {1540, 3, 9, 0.5},
                        39,
                        "Profection: age 39, Virgo; lord of the year Mercury"},
        TProfectionCase{"JulianBirthday",
                        Birth1500,
                        2,
                        {1540, 3, 10, 0.25},
                        40,
                        "Profection: age 40, Libra; lord of the year Venus"},
        // The calendar's date counts: the reform's skipped days do not move it.
        TProfectionCase{"BirthdayAcrossTheReform",
                        {1580, 10, 10, 0.0},
                        5,
                        {1582, 10, 15, 0.0},
                        2,
                        "Profection: age 2, Scorpio; lord of the year Mars"}),
    [](const testing::TestParamInfo<TProfectionCase>& param) { return param.param.Name; });

TEST(Domiciles, GiveEachSignsLord) {
    const std::array<TBody, 12> lords = {
        TBody::Mars,  TBody::Venus, TBody::Mercury, TBody::Moon,   TBody::Sun,    TBody::Mercury,
        TBody::Venus, TBody::Mars,  TBody::Jupiter, TBody::Saturn, TBody::Saturn, TBody::Jupiter};
    for (int32_t sign = 0; sign < 12; ++sign) {
        EXPECT_EQ(DomicileLord(sign), lords[static_cast<std::size_t>(sign)]) << sign;
        // Signs outside 0 to 11 wrap round the circle, so a sum such as 3 + 41 needs no reduction
        // first.
        EXPECT_EQ(DomicileLord(sign + 24), lords[static_cast<std::size_t>(sign)]) << sign;
        // Here the argument runs from -12 to -1. The % operator keeps the sign in C++, so -11 % 12
        // is -11, and a plain remainder would not bring it back to 1, Taurus.
        EXPECT_EQ(DomicileLord(sign - 12), lords[static_cast<std::size_t>(sign)]) << sign;
    }
}

} // namespace
