#pragma once
// What a chart wheel shows and where: the scene (the chart's points, the transits,
// the releasing's signs, what is shown) and its layout in a square of any size.
//
// Rings from the outside in: the transits (when there are any), the zodiac with
// the signs' glyphs, the whole sign houses' numbers, the planets, the Lots, and the
// aspects' lines in the middle. The Ascendant lies at the left and the longitude
// grows counter-clockwise; without an Ascendant 0 Aries lies at the left.

#include "chart/Aspects.h"
#include "chartviews/WheelPoints.h"

#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

struct TWheelScene {
    TChart Chart;
    bool HasChart = false;
    bool HasAscendant = true;
    std::optional<TTransits> Transits;
    // The signs (0..11) of the moment's L1 and L2 periods, shaded, and the peak
    // signs, marked; both empty without a releasing.
    std::vector<int32_t> ShadedSigns;
    std::vector<int32_t> PeakSigns;
    bool ShowLots = true;
    bool ShowAspects = true;
    std::vector<TWheelPoint> Points; // every point, shown or not
    std::vector<TAspectLine> Aspects;
};

// Fills the scene's points and aspects from its chart and transits.
void ScenePoints(TWheelScene& scene);
// Whether a point of the scene is drawn (the Lots may be hidden).
bool PointShown(const TWheelScene& scene, const TWheelPoint& point);

struct TWheelRadii {
    double TransitOuter;
    double ZodiacOuter;
    double ZodiacInner;
    double HouseInner;
    double PlanetGlyphs;
    double LotGlyphs;
    double TransitGlyphs;
    double Aspects;
};

struct TPlacedPoint {
    std::size_t Point; // into the scene's points
    QPointF Glyph;     // the glyph's centre, spread from its neighbours
    QPointF Exact;     // its exact degree on its ring's edge
    QPointF Leader;    // where its leader from the exact degree ends
};

struct TWheelLayout {
    QRectF Area;
    QPointF Centre;
    TWheelRadii Radii;
    double GlyphPixels;               // the planets' glyphs' font size
    double Reference;                 // the longitude at the left
    std::vector<TPlacedPoint> Placed; // the points drawn, in the scene's order

    // The point on the circle of radius at longitude.
    QPointF At(double radius, double longitude) const;
};

TWheelLayout LayOutWheel(const TWheelScene& scene, const QRectF& area);
