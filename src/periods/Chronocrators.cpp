#include "periods/Chronocrators.h"

namespace {

constexpr int32_t KCapricorn = 9;
constexpr int32_t KValensCapricornYears = 27;
constexpr int32_t KSignYears[KSignCount] = {15, 8, 20, 25, 19, 20, 8, 15, 12, 30, 30, 12};

// The Modern scale of levels 3 and 4: the double nearest the decimal, not 365.25/360.
constexpr double KModernFactor = 1.0145833;

bool IsValens(TYearType yearType) {
    return yearType != TYearType::Modern && yearType != TYearType::Egyptian;
}

int32_t SignYears(TYearType yearType, int32_t sign) {
    const int32_t index = SignIndex(sign);
    if (index == KCapricorn && IsValens(yearType)) {
        return KValensCapricornYears;
    }
    return KSignYears[index];
}

// Scales a 360-day-year length to the year type, in extended, rounded once to double.
double ScaleToYearType(long double length, TYearType yearType) {
    const double factor = yearType == TYearType::Modern ? KModernFactor : 1.0;
    return static_cast<double>(length * factor);
}

} // namespace

void TChronocrator::CalcPeriod(int32_t level, TYearType yearType, int32_t sign) {
    FYearLength = yearType == TYearType::Modern ? 365.25 : 360.0;
    const int32_t divisor = level == 1 ? 1 : 12;
    const long double years = SignYears(yearType, sign);
    FPeriodLength = static_cast<double>((years * FYearLength) / divisor);
}

std::string TChronocrator::LongSignName(int32_t sign) const {
    return std::string(KLongSignNames[SignIndex(sign)]);
}

std::string TChronocrator::ShortSignName(int32_t sign) const {
    return std::string(KShortSignNames[SignIndex(sign)]);
}

double TChronocrator::Level3Length(TYearType yearType, int32_t sign) const {
    const double base = SignYears(yearType, sign) * 2.5; // exact: years x 2.5 days
    return ScaleToYearType(base, yearType);
}

double TChronocrator::Level4Length(TYearType yearType, int32_t sign) const {
    // years x 5/24 days, held in extended. Capricorn is formed as a multiple of the
    // extended 1/24, the others as the nearest extended value of their fraction.
    const int32_t twentyFourths = SignYears(yearType, sign) * 5;
    const long double base = SignIndex(sign) == KCapricorn
                                 ? (1.0L / 24.0L) * twentyFourths
                                 : static_cast<long double>(twentyFourths) / 24.0L;
    return ScaleToYearType(base, yearType);
}
