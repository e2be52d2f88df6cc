/*
 * Works out where everything on the wheel stands, without drawing. ScenePoints first fills the
 * scene's points and aspects from its chart; LayOutWheel then fixes the radii, the glyph size and
 * the longitude at the left, and places the points ring by ring. Each placed point keeps its exact
 * degree beside a glyph position that may be shifted to avoid overlaps.
 */
#include "chartviews/WheelLayout.h"

#include "chart/GlyphSpread.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double KDegree = std::numbers::pi / 180.0;

TWheelRadii RadiiOf(double outer, bool transits) {
    TWheelRadii radii{};
    radii.TransitOuter = outer;
    // The other rings hang on this one, so transits shrink the whole wheel: for an outer radius of
    // 100 the zodiac runs from 100 to 85, or with transits from 86 to 73.1.
    radii.ZodiacOuter = transits ? outer * 0.86 : outer;
    radii.ZodiacInner = radii.ZodiacOuter * 0.85;
    radii.HouseInner = radii.ZodiacInner * 0.88;
    radii.PlanetGlyphs = radii.HouseInner * 0.85;
    radii.LotGlyphs = radii.HouseInner * 0.66;
    radii.TransitGlyphs = (radii.TransitOuter + radii.ZodiacOuter) / 2.0;
    radii.Aspects = radii.HouseInner * 0.54;
    return radii;
}

// The radii a ring's glyphs stand on and its exact degrees are marked at.
struct TRingRadii {
    double Glyphs;
    // Where the exact degree is marked.
    double Edge;
    // The glyph's end of the line from that mark, at the shifted longitude.
    double Leader;
};

TRingRadii RingOf(TWheelRing ring, const TWheelRadii& radii) {
    switch (ring) {
    case TWheelRing::Transit:
        return {radii.TransitGlyphs, radii.ZodiacOuter, radii.ZodiacOuter * 1.02};
    case TWheelRing::Lot:
        // A short tick outside the ring marks a Lot's exact degree.
        return {radii.LotGlyphs, radii.LotGlyphs * 1.2, radii.LotGlyphs * 1.1};
    default:
        return {radii.PlanetGlyphs, radii.HouseInner, radii.PlanetGlyphs * 1.07};
    }
}

// The glyphs of one ring spread apart by a glyph's width at their radius.
void PlaceRing(const TWheelScene& scene, TWheelLayout& layout, TWheelRing ring, double pixels) {
    std::vector<std::size_t> members;
    std::vector<double> longitudes;
    for (std::size_t n = 0; n < scene.Points.size(); ++n) {
        const TWheelPoint& point = scene.Points[n];
        // The angles are drawn as axes; the planets' ring spreads around them.
        if (PointShown(scene, point) && (point.Ring == ring || (ring == TWheelRing::Planet &&
                                                                point.Ring == TWheelRing::Angle))) {
            members.push_back(n);
            longitudes.push_back(point.Longitude);
        }
    }
    const TRingRadii radii = RingOf(ring, layout.Radii);
    // Width over radius is an angle in radians, turned here into degrees. In a 440-pixel square
    // without transits, 16.2 * 1.15 / 137.3 is 0.136, about 7.8 degrees.
    const double gap = pixels * 1.15 / radii.Glyphs / KDegree;
    const std::vector<double> spread = SpreadGlyphs(longitudes, gap);
    for (std::size_t k = 0; k < members.size(); ++k) {
        const double exact = longitudes[k];
        layout.Placed.push_back({members[k], layout.At(radii.Glyphs, spread[k]),
                                 layout.At(radii.Edge, exact), layout.At(radii.Leader, spread[k])});
    }
}

} // namespace

void ScenePoints(TWheelScene& scene) {
    scene.Points.clear();
    scene.Aspects.clear();
    if (!scene.HasChart) {
        return;
    }
    scene.Points = WheelPoints(scene.Chart, scene.HasAscendant, scene.Transits);
    scene.Aspects = ChartAspects(PlanetLongitudes(scene.Chart));
}

bool PointShown(const TWheelScene& scene, const TWheelPoint& point) {
    // Hidden Lots stay among the scene's points and are only left out of the layout, so indexes
    // into Points do not depend on the switch.
    return point.Ring != TWheelRing::Lot || scene.ShowLots;
}

QPointF TWheelLayout::At(double radius, double longitude) const {
    // The reference longitude falls at 180 degrees, the left. Screen y grows downwards, hence the
    // minus sine: longitudes run anticlockwise, and 90 degrees past the reference is at the
    // bottom.
    const double angle = (180.0 + longitude - Reference) * KDegree;
    return Centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
}

TWheelLayout LayOutWheel(const TWheelScene& scene, const QRectF& area) {
    TWheelLayout layout;
    layout.Area = area;
    layout.Centre = area.center();
    // Leaves a 4-pixel margin; the floor of 10 keeps the radii positive in a tiny or empty area,
    // as PlaceRing divides by them.
    const double outer = std::max(10.0, std::min(area.width(), area.height()) / 2.0 - 4.0);
    layout.Radii = RadiiOf(outer, scene.Transits.has_value());
    layout.GlyphPixels = std::max(11.0, outer * 0.075);
    // With no Ascendant, 0 Aries stands at the left.
    layout.Reference = scene.HasChart && scene.HasAscendant ? scene.Chart.Ascendant : 0.0;
    // PlaceRing reads the centre, radii and reference, so these must be set before it.
    PlaceRing(scene, layout, TWheelRing::Planet, layout.GlyphPixels);
    PlaceRing(scene, layout, TWheelRing::Lot, layout.GlyphPixels * 0.8);
    PlaceRing(scene, layout, TWheelRing::Transit, layout.GlyphPixels * 0.9);
    // The rings were added one after another; sorting restores the order of the scene's points,
    // which the keyboard and screen readers follow.
    std::sort(layout.Placed.begin(), layout.Placed.end(),
              [](const TPlacedPoint& a, const TPlacedPoint& b) { return a.Point < b.Point; });
    return layout;
}
