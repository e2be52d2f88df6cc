#include "periods/Chronocrators.h"

namespace {

constexpr int32_t KSignCount = 12;
constexpr int32_t KCapricorn = 9;
constexpr int32_t KValensCapricornYears = 27;
constexpr int32_t KSignYears[KSignCount] = {15, 8, 20, 25, 19, 20, 8, 15, 12, 30, 30, 12};

constexpr const char* KLongNames[KSignCount] = {"Aries",       "Taurus",    "Gemini",   "Cancer",
                                                "Leo",         "Virgo",     "Libra",    "Scorpio",
                                                "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
constexpr const char* KShortNames[KSignCount] = {"Ar", "Ta", "Ge", "Cn", "Le", "Vi",
                                                 "Li", "Sc", "Sa", "Cp", "Aq", "Pi"};

// The Modern scale of levels 3 and 4: the double nearest the decimal, not 365.25/360.
constexpr double KModernFactor = 1.0145833;

int32_t SignIndex(int32_t sign) {
    const int32_t index = sign % KSignCount;
    return index < 0 ? index + KSignCount : index;
}

bool IsValens(int32_t yearType) {
    return yearType != 0 && yearType != 1;
}

int32_t SignYears(int32_t yearType, int32_t sign) {
    const int32_t index = SignIndex(sign);
    if (index == KCapricorn && IsValens(yearType)) {
        return KValensCapricornYears;
    }
    return KSignYears[index];
}

// Scales a 360-day-year length to the year type, in extended, rounded once to double.
double ScaleToYearType(long double length, int32_t yearType) {
    const double factor = yearType == 0 ? KModernFactor : 1.0;
    return static_cast<double>(length * factor);
}

} // namespace

void TChronocrator::CalcPeriod(int32_t level, int32_t yearType, int32_t sign) {
    FYearLength = yearType == 0 ? 365.25 : 360.0;
    const int32_t divisor = level == 1 ? 1 : 12;
    const long double years = SignYears(yearType, sign);
    FPeriodLength = static_cast<double>((years * FYearLength) / divisor);
}

std::string TChronocrator::LongSignName(int32_t sign) const {
    return KLongNames[SignIndex(sign)];
}

std::string TChronocrator::ShortSignName(int32_t sign) const {
    return KShortNames[SignIndex(sign)];
}

double TChronocrator::Level3Length(int32_t yearType, int32_t sign) const {
    const double base = SignYears(yearType, sign) * 2.5; // exact: years x 2.5 days
    return ScaleToYearType(base, yearType);
}

double TChronocrator::Level4Length(int32_t yearType, int32_t sign) const {
    // years x 5/24 days, held in extended. Capricorn is formed as a multiple of the
    // extended 1/24, the others as the nearest extended value of their fraction.
    const int32_t twentyFourths = SignYears(yearType, sign) * 5;
    const long double base = SignIndex(sign) == KCapricorn
                                 ? (1.0L / 24.0L) * twentyFourths
                                 : static_cast<long double>(twentyFourths) / 24.0L;
    return ScaleToYearType(base, yearType);
}
