#pragma once
// Where the glyphs of crowded points are drawn: points closer than a glyph's width
// are spread apart along the circle, each group centred on its points' mean, in
// their order, so that each glyph can be joined to its exact degree by a short
// leader.
//
// Conventions
//   Longitudes and angles in degrees, any real value on input, [0, 360) on output;
//   the results are in the order of the input. The gap is the least angle between
//   two glyphs; where the circle cannot hold them all at that gap, they share it
//   evenly.

#include <vector>

std::vector<double> SpreadGlyphs(const std::vector<double>& longitudes, double gap);
