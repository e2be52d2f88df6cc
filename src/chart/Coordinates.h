#pragma once
// Reading and writing geographic coordinates and zodiac positions as text.
//
// A coordinate reads as degrees, then optionally minutes and seconds, with a
// hemisphere letter (N or S for a latitude, E or W for a longitude, either case)
// after the degrees or at the end, or a sign before the degrees, never both.
// Degrees may carry a decimal fraction ("." or the settings' decimal separator),
// and then nothing follows but the letter; minutes and seconds below 60. Blanks,
// the degree sign "°", "'" and '"' separate the parts:
//   "51°30'N", "51 30 N", "51N30", "51.5", "-33.87", "0°07'W", "151 13 E",
//   "40°26'46\"N".
// South and west are negative.

#include <string>

// The value in degrees. Throws EConvertError "'<text>' is not a valid latitude"
// (or longitude) for text that does not follow the rules, and "The latitude must
// lie between 90°S and 90°N" (the longitude between 180°W and 180°E) for a value
// out of range.
double ReadLatitude(const std::string& text);
double ReadLongitude(const std::string& text);

// Degrees and minutes, rounded to the nearest minute: "51°30'N", "0°07'W",
// "151°13'E". Zero is north and east.
std::string LatitudeText(double latitude);
std::string LongitudeText(double longitude);

// Degrees, minutes and seconds, rounded to the nearest second, as the readers
// read them back: "53°24'38\"N", "2°58'41\"W".
std::string LatitudeSecondsText(double latitude);
std::string LongitudeSecondsText(double longitude);

// An arc in degrees and minutes, rounded to the nearest minute: "24°44'".
std::string ArcText(double degrees);

// A zodiac position as degrees and minutes within its sign and the sign's name:
// "17°22' Libra". The minutes are cut, not rounded, so the text never names the
// next sign's first degree as 30° of this one.
std::string ZodiacPositionText(double longitude);
// Its two parts: "17°22'" and "Libra".
std::string DegreesInSignText(double longitude);
std::string SignNameOf(double longitude);
