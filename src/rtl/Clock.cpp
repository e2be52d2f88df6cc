#include "rtl/Clock.h"

#include "rtl/Errors.h"
#include "rtl/Trunc.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <utility>

namespace {

// The civil-date arithmetic (DaysFromCivil, DecodeDate) follows Howard Hinnant's
// algorithms days_from_civil and civil_from_days ("chrono-Compatible Low-Level Date
// Algorithms", howardhinnant.github.io/date_algorithms.html), the ones behind C++20's
// std::chrono::sys_days. std::chrono itself is not used: its years end at +-32767,
// and these values reach years of +-5.8 million.

// Days of 1899-12-30 counted from 1970-01-01 (the civil day count below).
constexpr int64_t KEpochDays = -25569;
// Days from 0000-03-01 to 1970-01-01.
constexpr int64_t KMarchOfYearZero = 719468;

// Days since 1970-01-01 of a proleptic Gregorian date, for any year: the year is
// shifted to start in March, so that the leap day ends it.
constexpr int64_t DaysFromCivil(int64_t year, int month, int day) {
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400; // [0, 399]
    const int64_t dayOfYear =
        (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1; // [0, 365]
    const int64_t dayOfEra =
        yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear; // [0, 146096]
    return era * 146097 + dayOfEra - KMarchOfYearZero;
}
static_assert(DaysFromCivil(1899, 12, 30) == KEpochDays);
static_assert(DaysFromCivil(2000, 1, 1) - KEpochDays == 36526);

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    constexpr int KLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : KLengths[month - 1];
}

TDateTime SystemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto sinceSecond = now - system_clock::from_time_t(seconds);
    const int millisecond =
        std::clamp(static_cast<int>(duration_cast<milliseconds>(sinceSecond).count()), 0, 999);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A leap second (60) counts as the last second of its minute.
    return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min, std::min(local.tm_sec, 59), millisecond);
}

std::function<TDateTime()>& NowSource() {
    static std::function<TDateTime()> source;
    return source;
}

} // namespace

TDateTime Now() {
    const auto& source = NowSource();
    return source ? source() : SystemNow();
}

TDateTime Date() {
    return std::trunc(Now());
}

TDateTime Time() {
    const TDateTime now = Now();
    return std::fabs(now - std::trunc(now));
}

void SetNowSource(std::function<TDateTime()> source) {
    NowSource() = std::move(source);
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    CivilFromDays(Trunc(value) + KEpochDays, year, month, day);
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Days since 0000-03-01, so that each year of the count ends with the leap day.
    const int64_t z = days + KMarchOfYearZero;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097; // [0, 146096]
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365; // [0, 399]
    const int64_t dayOfYear =
        dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);   // [0, 365]
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;               // [0, 11], 0 = March
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1); // [1, 31]
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9); // [1, 12]
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
    const bool valid = month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
                       hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
                       second < 60 && millisecond >= 0 && millisecond < 1000;
    if (!valid) {
        throw EConvertError("Invalid argument to date encode");
    }
    const long double days = static_cast<long double>(DaysFromCivil(year, month, day) - KEpochDays);
    const int32_t msOfDay = ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
    const long double time = static_cast<long double>(msOfDay) / 86400000.0L;
    return static_cast<double>(days < 0 ? days - time : days + time);
}
