#pragma once
// The Lots of Fortune and Spirit from the Ascendant, the Sun and the Moon.
//
// Conventions
//   Longitudes are ecliptic degrees of one zodiac, any real value on input;
//   results are reduced into [0, 360). Signs count from 0 = Aries to 11 = Pisces,
//   whole signs of 30 degrees.
//   By day (the Sun above the horizon) Fortune = Ascendant + Moon - Sun and
//   Spirit = Ascendant + Sun - Moon; by night the two formulas change places, so
//   the night's Fortune is the day's Spirit.

#include <cstdint>

// The longitude reduced into [0, 360): never 360 itself, even where the
// reduction of a tiny negative value would round up to it.
double ReducedDegrees(long double longitude);

// The whole sign (0..11) of a longitude, any real value.
int32_t SignOf(double longitude);

double LotOfFortune(double ascendant, double sun, double moon, bool diurnal);
double LotOfSpirit(double ascendant, double sun, double moon, bool diurnal);
