#pragma once
// The nearest place to a point on the Earth, by a k-d tree over the places' unit
// vectors: the straight-line distance between two unit vectors grows with the
// great-circle distance, and neither the poles nor the antimeridian need a case
// of their own.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The mean radius of the Earth (IUGG), km.
constexpr double EarthRadiusKm = 6371.0088;

// The great-circle distance in km between two points, latitudes and longitudes in
// degrees (haversine, exact also for short distances).
double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2);

struct TNearest {
    uint32_t Place = 0;
    double DistanceKm = 0.0;
};

class TNearestPlaces {
public:
    // The places, numbered from 0 in the order added (none after the tree is built).
    void Reserve(size_t count) { FAdded.reserve(count); }
    void Add(double latitude, double longitude);
    // Builds the tree now; the first look-up builds it otherwise (some 30 ms for
    // the whole atlas, which a user who never types coordinates never waits for).
    void Build() const;

    // The place nearest to the point (degrees); empty without places.
    std::optional<TNearest> Nearest(double latitude, double longitude) const;

private:
    struct TPoint {
        float X = 0.0F;
        float Y = 0.0F;
        float Z = 0.0F;
        uint32_t Place = 0;
    };
    void Build(size_t from, size_t to, int axis) const;
    // The places as added, in degrees; the points are made of them when built.
    mutable std::vector<std::pair<float, float>> FAdded;
    mutable bool FBuilt = false;

    // The tree laid out in place: each range's middle point splits the range's
    // other points by the coordinate of its depth (x, y, z in turn).
    mutable std::vector<TPoint> FPoints;
};
