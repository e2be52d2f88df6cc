/*
 * Splits a Julian Day into calendar fields, counts the birthdays passed between two such moments
 * and moves the Ascendant's sign on by that count. AnnualProfection turns the -1 of CompletedYears
 * into an empty result; ProfectionText words a filled one.
 */
#include "chart/Profection.h"

#include "calendar/DateTime.h"
#include "periods/Chronocrators.h"
#include "rtl/SysUtils.h"

#include <cmath>
#include <tuple>

namespace {

// Month, day and time to the millisecond (the time fields' and the calendar's
// rounding apart): where in its year a moment lies.
std::tuple<int32_t, int32_t, long long> PlaceInYear(const TLocalMoment& moment) {
    // A present-day Julian Day in a double is good to some hundredths of a millisecond, so whole
    // milliseconds let equal clock times compare equal.
    return {moment.Month, moment.Day, std::llround(moment.TimeOfDay * 86400000.0)};
}

} // namespace

TLocalMoment LocalMomentOf(double localJulianDay) {
    TDate date;
    date.JulianToDate(localJulianDay);
    return {date.GetYear(), date.GetMonth(), date.GetDayNumber(),
            date.GetDay() - static_cast<double>(date.GetDayNumber())};
}

int32_t CompletedYears(const TLocalMoment& birth, const TLocalMoment& moment) {
    if (std::tuple(moment.Year, PlaceInYear(moment)) < std::tuple(birth.Year, PlaceInYear(birth))) {
        return -1;
    }
    const bool birthdayReached = PlaceInYear(moment) >= PlaceInYear(birth);
    // Born on 29 February 2000: on 28 February 2023 this gives 2023 - 2000 - 1 = 22, on 1 March
    // 23.
    return moment.Year - birth.Year - (birthdayReached ? 0 : 1);
}

std::optional<TProfection> AnnualProfection(const TLocalMoment& birth, int32_t ascendantSign,
                                            const TLocalMoment& moment) {
    const int32_t age = CompletedYears(birth, moment);
    if (age < 0) {
        return std::nullopt;
    }
    // Cancer rising (3) at age 42: 3 + 42 = 45, three full rounds and 9, Capricorn.
    const int32_t sign = SignIndex(ascendantSign + age);
    return TProfection{age, sign, DomicileLord(sign)};
}

std::string ProfectionText(const TProfection& profection) {
    return "Profection: age " + IntToStr(profection.Age) + ", " +
           std::string(KLongSignNames[static_cast<std::size_t>(profection.Sign)]) +
           "; lord of the year " + std::string(BodyName(profection.Lord));
}
