#include "calendar/DateTime.h"

#include "rtl/Trunc.h"

#include <algorithm>

namespace {

// The divisors of the formulas enter as extended reciprocals of the exact decimals,
// each the quotient of two exact values and so the nearest extended value. With them
// every truncation in both directions matches the exact quotient over -4712..10000.
constexpr long double KPerCentury = 1.0L / 100.0L;          // slightly below 1/100
constexpr long double KPerJulianYear = 4.0L / 1461.0L;      // 1/365.25
constexpr long double KPerMonthStep = 10000.0L / 306001.0L; // 1/30.6001
constexpr long double KPerCenturyDays = 4.0L / 146097.0L;   // 1/36524.25, slightly above
constexpr long double KMonthStep = 30.6001L;
constexpr long double KYearOffset = 122.1L;
constexpr long double KJulianYear = 365.25L;

// The first Julian Day number counted in the Gregorian calendar (1582-10-15).
constexpr int32_t KFirstGregorianDay = 2299161;

// Integer sums are 32-bit; out-of-range ones wrap instead of being undefined.
int32_t Wrap32(int64_t value) {
    return static_cast<int32_t>(value);
}

int32_t MonthLength(int32_t month, bool leapYear) {
    static constexpr int32_t KLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && leapYear ? 29 : KLengths[month - 1];
}

// January and February count as months 13 and 14 of the year before.
struct TShiftedMonth {
    int32_t Year;
    int32_t Month;
};

TShiftedMonth ShiftMonth(int32_t year, int32_t month) {
    if (month <= 2) {
        return {Wrap32(int64_t{year} - 1), Wrap32(int64_t{month} + 12)};
    }
    return {year, month};
}

// The whole days from the count's epoch to day 0 of the shifted month (the sum of
// INT(365.25(Y + 4716)) and INT(30.6001(M + 1)) in the source).
int32_t DaySum(TShiftedMonth shifted) {
    // For the shifted years -4713..10000: 1095..5375019.
    const int32_t daysBeforeYear =
        Trunc(static_cast<long double>(Wrap32(int64_t{shifted.Year} + 4716)) * KJulianYear);
    // For the shifted months 3..14: 122..459.
    const int32_t daysBeforeMonth =
        Trunc(static_cast<long double>(Wrap32(int64_t{shifted.Month} + 1)) * KMonthStep);
    return Wrap32(int64_t{daysBeforeYear} + daysBeforeMonth);
}

// The days by which the Julian calendar lags the Gregorian on a day counted in the
// Gregorian calendar (1 + alpha - INT(alpha / 4) in the source): 10 at the reform,
// 72 at 10000-12-31.
int32_t JulianLag(int32_t dayNumber) {
    // Whole centuries of 36524.25 days since 400-02-29 (alpha): 11..95.
    const int32_t centuries =
        Trunc((static_cast<long double>(dayNumber) - 1867216.25L) * KPerCenturyDays);
    return 1 + centuries - Trunc(centuries * 0.25L);
}

// The day number on the Julian-calendar count, moved on by 1524 days (B in the
// source): 1524..5375081.
int32_t JulianCountDay(int32_t dayNumber) {
    if (dayNumber < KFirstGregorianDay) {
        return Wrap32(int64_t{dayNumber} + 1524);
    }
    const int32_t julianDayNumber = Wrap32(int64_t{dayNumber} + JulianLag(dayNumber));
    return Wrap32(int64_t{julianDayNumber} + 1524);
}

} // namespace

void TDate::SetDate(int32_t year, int32_t month, double day) {
    FYear = year;
    FMonth = month;
    FDay = day;
}

void TDate::ComputeDecimalYear(int32_t year, int32_t month, double day) {
    const bool leapYear = IsLeapYear(year);
    double dayOfYear = day;
    // Months past December add no days, so the count stops there.
    const int32_t lastMonth = std::min(month, int32_t{13}) - 1;
    for (int32_t i = 1; i <= lastMonth; ++i) {
        dayOfYear =
            static_cast<double>(static_cast<long double>(dayOfYear) + MonthLength(i, leapYear));
    }
    int32_t yearDays = leapYear ? 366 : 365;
    if (year == 1582) {
        yearDays = 355; // the reform year lost ten days
    }
    FDecimalYear = static_cast<double>(static_cast<long double>(dayOfYear) / yearDays + year);
}

void TDate::DateToJulian(int32_t year, int32_t month, double day) {
    ComputeDecimalYear(1582, 10, 5.0);
    FReformYear = FDecimalYear;
    ComputeDecimalYear(year, month, day);
    FDateYear = FDecimalYear;
    if (FDateYear >= FReformYear) {
        GregorianCalendarJD(year, month, day);
    } else {
        JulianCalendarJD(year, month, day);
    }
}

void TDate::JulianCalendarJD(int32_t year, int32_t month, double day) {
    const int32_t days = DaySum(ShiftMonth(year, month));
    FJulianDay = static_cast<double>((static_cast<long double>(days) + day) - 1524.5L);
}

void TDate::GregorianCalendarJD(int32_t year, int32_t month, double day) {
    const TShiftedMonth shifted = ShiftMonth(year, month);
    // A in the source: 15..100 for the Gregorian years 1582..10000.
    const int32_t centuries = Trunc(static_cast<long double>(shifted.Year) * KPerCentury);
    // B in the source, the leap days the Gregorian rule drops, less 2: -10..-73.
    const int32_t correction = Wrap32(int64_t{Trunc(centuries * 0.25L)} + (2 - int64_t{centuries}));
    const int32_t days = DaySum(shifted);
    FJulianDay =
        static_cast<double>(((static_cast<long double>(days) + day) + correction) - 1524.5L);
}

void TDate::JulianToDate(double julianDay) {
    // Shifted by half a day so that the day number changes at midnight (Z and F
    // in the source; Z is 0..5373484 over -4712-01-01..10000-12-31).
    const double shifted = static_cast<double>(static_cast<long double>(julianDay) + 0.5L);
    const int32_t dayNumber = Trunc(shifted);
    const double fraction = static_cast<double>(static_cast<long double>(shifted) - dayNumber);
    const int32_t countDay = JulianCountDay(dayNumber);
    // C: the count's year, running from March: the year plus 4716 from March to
    // December, plus 4715 in January and February; 3..14715.
    const int32_t countYear =
        Trunc((static_cast<long double>(countDay) - KYearOffset) * KPerJulianYear);
    // D: the count's days before that year, less 122: 1095..5374653.
    const int32_t daysBeforeYear = Trunc(countYear * KJulianYear);
    // The day of the count's year, 123 being 1 March: 123..488.
    const int32_t dayOfYear = Wrap32(int64_t{countDay} - daysBeforeYear);
    // E: the month, 4 for March up to 15 for February.
    const int32_t countMonth = Trunc(static_cast<long double>(dayOfYear) * KPerMonthStep);
    const int32_t dayOfMonth = Wrap32(int64_t{dayOfYear} - Trunc(countMonth * KMonthStep));
    // Every truncation has succeeded: only now is the current date replaced.
    FDay = static_cast<double>(static_cast<long double>(dayOfMonth) + fraction);
    FMonth = countMonth < 14 ? countMonth - 1 : countMonth - 13;
    FYear = FMonth > 2 ? countYear - 4716 : countYear - 4715;
}

int32_t TDate::GetDayNumber() const {
    return Trunc(FDay);
}

bool TDate::IsLeapYear(int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t TDate::DaysInMonthOf(int32_t month) const {
    return MonthLength(month, LeapYear());
}
