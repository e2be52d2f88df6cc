/*
 * Finds the nearest place by a k-d tree that lies in one array without links: the middle of a
 * range is its node, the halves on either side its subtrees. Add collects degrees, the first
 * look-up or an explicit Build turns them into unit vectors and arranges them, and Nearest walks
 * the ranges with a stack of its own. Build and Nearest must agree on how a range is halved and
 * how the axis changes with depth.
 */
#include "atlas/NearestPlaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Radians = std::numbers::pi / 180.0;

struct TVector {
    double X, Y, Z;
};

// X points to latitude 0, longitude 0, Y to 90 degrees east on the equator and Z to the north
// pole.
TVector UnitVector(double latitude, double longitude) {
    const double phi = latitude * Radians;
    const double lambda = longitude * Radians;
    return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

float Coordinate(const auto& point, int axis) {
    return axis == 0 ? point.X : axis == 1 ? point.Y : point.Z;
}

} // namespace

double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    const double dPhi = (latitude2 - latitude1) * Radians;
    const double dLambda = (longitude2 - longitude1) * Radians;
    const double a = std::sin(dPhi / 2) * std::sin(dPhi / 2) +
                     std::cos(latitude1 * Radians) * std::cos(latitude2 * Radians) *
                         std::sin(dLambda / 2) * std::sin(dLambda / 2);
    // Rounding can lift the root just above 1 for opposite points, where asin would give NaN.
    return 2.0 * EarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

void TNearestPlaces::Add(double latitude, double longitude) {
    FAdded.emplace_back(latitude, longitude);
    FBuilt = false;
}

void TNearestPlaces::Build() const {
    if (FBuilt) {
        return;
    }
    FPoints.clear();
    FPoints.reserve(FAdded.size());
    for (const auto& [latitude, longitude] : FAdded) {
        const TVector v = UnitVector(latitude, longitude);
        // The size before the insertion is the place's number. It travels with the point, since
        // the tree's construction reorders the array.
        FPoints.push_back({static_cast<float>(v.X), static_cast<float>(v.Y),
                           static_cast<float>(v.Z), static_cast<uint32_t>(FPoints.size())});
    }
    Build(0, FPoints.size(), 0);
    FBuilt = true;
    // The points hold the places from now on.
    FAdded = {};
}

// Arranges the points from from up to, but without, to. Each call halves the range, so the
// recursion stays shallow.
void TNearestPlaces::Build(size_t from, size_t to, int axis) const {
    if (to - from < 2) {
        return;
    }
    // A range of 0 to 7 has its node at 3, with 0 to 3 and 4 to 7 (ends excluded) below it.
    const size_t middle = from + (to - from) / 2;
    const auto begin = FPoints.begin();
    // A full sort is not needed: it is enough that no point before the middle has a greater
    // coordinate and none after it a smaller one.
    std::nth_element(
        begin + static_cast<std::ptrdiff_t>(from), begin + static_cast<std::ptrdiff_t>(middle),
        begin + static_cast<std::ptrdiff_t>(to), [axis](const TPoint& a, const TPoint& b) {
            return Coordinate(a, axis) < Coordinate(b, axis);
        });
    Build(from, middle, (axis + 1) % 3);
    Build(middle + 1, to, (axis + 1) % 3);
}

std::optional<TNearest> TNearestPlaces::Nearest(double latitude, double longitude) const {
    Build();
    if (FPoints.empty()) {
        return std::nullopt;
    }
    const TVector v = UnitVector(latitude, longitude);
    const TPoint target{static_cast<float>(v.X), static_cast<float>(v.Y), static_cast<float>(v.Z),
                        0};
    size_t best = 0;
    double bestSquare = INFINITY;
    // Depth first, the target's side of each split before the other, which is
    // visited only when the split lies nearer than the best found so far.
    struct TRange {
        size_t From, To;
        int Axis;
        // The least square distance a point of the range can have.
        double Square;
    };
    // Two ranges a level at most: the tree of 2^32 points is 32 deep.
    TRange stack[66];
    int depth = 0;
    stack[depth++] = {0, FPoints.size(), 0, 0.0};
    while (depth > 0) {
        const TRange range = stack[--depth];
        // Tested when the range is taken off, not when it is put on, because the best may have
        // improved in between.
        if (range.From >= range.To || range.Square >= bestSquare) {
            continue;
        }
        // The same halving as in Build, without which the point read here would not be the one
        // that splits the range.
        const size_t middle = range.From + (range.To - range.From) / 2;
        const TPoint& point = FPoints[middle];
        const double dx = double{point.X} - target.X;
        const double dy = double{point.Y} - target.Y;
        const double dz = double{point.Z} - target.Z;
        const double square = dx * dx + dy * dy + dz * dz;
        if (square < bestSquare) {
            bestSquare = square;
            best = middle;
        }
        // The signed distance from the splitting plane, negative when the target lies on the lower
        // side.
        const double split = double{Coordinate(target, range.Axis)} - Coordinate(point, range.Axis);
        const int next = (range.Axis + 1) % 3;
        const TRange lower{range.From, middle, next, range.Square};
        const TRange upper{middle + 1, range.To, next, range.Square};
        TRange near = split < 0 ? lower : upper;
        TRange far = split < 0 ? upper : lower;
        // Reaching the far side means crossing the plane, so with a split of 0.1 no point there
        // has a square below 0.01. A best of 0.004 rules the whole side out.
        far.Square = std::max(range.Square, split * split);
        stack[depth++] = far;
        // Pushed last so that it is taken next: a good best found early lets more far sides be
        // skipped.
        stack[depth++] = near;
    }
    // The chord between the unit vectors to the arc between the points.
    const double arc = 2.0 * std::asin(std::min(1.0, std::sqrt(bestSquare) / 2.0));
    return TNearest{FPoints[best].Place, arc * EarthRadiusKm};
}
