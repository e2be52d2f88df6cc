#pragma once
// Decimal text of extended-precision numbers in the settings' decimal separator.

#include "rtl/FormatSettings.h"

#include <string>

// Reads: optional blanks, an optional sign, digits with at most one decimal
// separator (at least one digit in all), an optional exponent ("E" or "e", an
// optional sign, digits), optional blanks. Returns the value correctly rounded to
// extended precision; a value too small for the format reads as zero or a denormal.
// Throws EConvertError "'<text>' is not a valid floating point value" for any other
// text (the empty one included) and for a value beyond the extended range.
long double StrToFloat(const std::string& text, const TFormatSettings& settings = FormatSettings());

// Writes the general format: at most 15 significant digits, rounded to nearest (ties
// to even) from the extended value, without trailing zeros and without a separator
// for a whole number. Fixed notation when the rounded value's decimal exponent lies
// in -5..14 (0.00001 <= |x| < 1E15), otherwise scientific: "1.5E20", "1E-6",
// "-2.25E-7". Zero (of either sign) gives "0", NaN "NAN", infinities "INF", "-INF".
std::string FloatToStr(long double value, const TFormatSettings& settings = FormatSettings());
