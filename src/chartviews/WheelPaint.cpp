/*
 * Draws a laid-out chart wheel with a QPainter, in layers that cover one another. PaintWheel fills
 * the area, then paints the zodiac, the houses, the aspects, the axes and last the placed points,
 * so that glyphs lie over lines. Places come from the layout, except that the zodiac's sectors
 * work out their own arc angles. The layers share one painter and leave their pen, brush and font
 * behind, so a new layer must set what it needs. The layout must be made from the same scene,
 * since its placed points are indexes into the scene's points.
 */
#include "chartviews/WheelPaint.h"

#include "appearance/Contrast.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double KSignDegrees = 30.0;

bool Has(const std::vector<int32_t>& signs, int32_t sign) {
    return std::find(signs.begin(), signs.end(), sign) != signs.end();
}

// The ring between two radii from one longitude to another.
QPainterPath Sector(const TWheelLayout& layout, double inner, double outer, double from,
                    double to) {
    // One closed outline: the outer arc forwards, then the inner arc backwards. arcTo joins the
    // two arcs with a straight line, which makes the edge at to, and closing the path makes the
    // edge at from.
    QPainterPath path;
    const QPointF c = layout.Centre;
    // Qt counts arc angles counter-clockwise from the right, so 180 is the left, where Reference
    // lies. With Reference 100, the sector from 90 to 120 starts at 170 and sweeps 30; the inner
    // arc then starts at 200 and sweeps -30, back to 170.
    const double start = 180.0 + from - layout.Reference;
    path.arcMoveTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), start);
    path.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), start, to - from);
    path.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), start + to - from,
               from - to);
    path.closeSubpath();
    return path;
}

QFont GlyphFont(double pixels) {
    QFont font("DejaVu Sans");
    // A pixel size must be above zero, so a wheel laid out very small still gets a font of 1
    // pixel.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

void DrawCentred(QPainter& painter, const QPointF& centre, const QString& text) {
    // A point has no extent to align in, so the text is centred both ways in a box of 80 by 40
    // around it.
    const QRectF box(centre.x() - 40.0, centre.y() - 20.0, 80.0, 40.0);
    painter.drawText(box, Qt::AlignCenter, text);
}

void PaintZodiac(QPainter& painter, const TWheelScene& scene, const TWheelLayout& layout,
                 const QPalette& palette) {
    const TWheelRadii& r = layout.Radii;
    const QColor base = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    painter.setFont(GlyphFont(layout.GlyphPixels * 1.1));
    for (int32_t sign = 0; sign < 12; ++sign) {
        const double from = sign * KSignDegrees;
        const QColor element = ElementColour(sign, base);
        QColor fill = Mixed(base, element, 0.14);
        // The releasing's shade replaces the element's tint instead of mixing with it. The glyph
        // and the peak mark below are made readable on whichever fill was chosen.
        if (Has(scene.ShadedSigns, sign)) {
            fill = Mixed(base, highlight, 0.45);
        }
        // Set anew for each sign, because the glyph and the peak mark of the sign before have
        // changed the pen.
        painter.setPen(QPen(palette.color(QPalette::Mid), 1.0));
        painter.setBrush(fill);
        painter.drawPath(Sector(layout, r.ZodiacInner, r.ZodiacOuter, from, from + KSignDegrees));
        painter.setPen(ReadableOn(element, fill));
        DrawCentred(painter, layout.At((r.ZodiacInner + r.ZodiacOuter) / 2.0, from + 15.0),
                    SignGlyph(sign));
        if (Has(scene.PeakSigns, sign)) {
            // Near the sign's start, clear of its glyph.
            const QPointF tip = layout.At(r.ZodiacOuter - layout.GlyphPixels * 0.6, from + 4.0);
            const QPointF left = layout.At(r.ZodiacOuter - 2.0, from + 2.0);
            const QPointF right = layout.At(r.ZodiacOuter - 2.0, from + 6.0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ReadableOn(palette.color(QPalette::Text), fill));
            painter.drawPolygon(QPolygonF({tip, left, right}));
        }
    }
    // The circles of the houses and the aspects come next; with a brush still set they would be
    // filled and cover what is already painted.
    painter.setBrush(Qt::NoBrush);
}

void PaintHouses(QPainter& painter, const TWheelScene& scene, const TWheelLayout& layout,
                 const QPalette& palette) {
    const TWheelRadii& r = layout.Radii;
    painter.setPen(QPen(palette.color(QPalette::Mid), 1.0));
    painter.drawEllipse(layout.Centre, r.HouseInner, r.HouseInner);
    // The inner circle is drawn for any chart, but houses are counted from the Ascendant's sign,
    // so without one there are no numbers or dividing lines.
    if (!scene.HasAscendant) {
        return;
    }
    // Whole sign houses start at the beginning of a sign, not at the Ascendant's degree. An
    // Ascendant of 100 gives sign 3, so house 1 starts at 90, and house 10 at (3 + 9) % 12 = 0,
    // which is 0 Aries. This counts on an Ascendant that is not negative.
    const int32_t first = static_cast<int32_t>(std::floor(scene.Chart.Ascendant / KSignDegrees));
    painter.setFont(GlyphFont(layout.GlyphPixels * 0.7));
    for (int32_t house = 0; house < 12; ++house) {
        const double from = ((first + house) % 12) * KSignDegrees;
        painter.setPen(QPen(palette.color(QPalette::Mid), 1.0));
        painter.drawLine(layout.At(r.Aspects, from), layout.At(r.ZodiacInner, from));
        painter.setPen(palette.color(QPalette::Text));
        DrawCentred(painter, layout.At((r.HouseInner + r.ZodiacInner) / 2.0, from + 15.0),
                    QString::number(house + 1));
    }
}

void PaintAxes(QPainter& painter, const TWheelScene& scene, const TWheelLayout& layout,
               const QPalette& palette) {
    if (!scene.HasAscendant) {
        return;
    }
    const TWheelRadii& r = layout.Radii;
    painter.setPen(QPen(palette.color(QPalette::Text), 2.0));
    // Each axis runs through the centre to the opposite degree, so these two lines also show the
    // Descendant and the lower end of the meridian.
    for (const double axis : {scene.Chart.Ascendant, scene.Chart.Midheaven}) {
        painter.drawLine(layout.At(r.ZodiacInner, axis), layout.At(r.ZodiacInner, axis + 180.0));
    }
}

// Squares and oppositions are red, the other aspects blue, each adjusted to be readable on the
// base colour.
QColor AspectColour(TAspect aspect, const QColor& base) {
    const bool hard = aspect == TAspect::Square || aspect == TAspect::Opposition;
    return ReadableOn(hard ? QColor(200, 30, 30) : QColor(30, 90, 200), base);
}

void PaintAspects(QPainter& painter, const TWheelScene& scene, const TWheelLayout& layout,
                  const QPalette& palette) {
    const double radius = layout.Radii.Aspects;
    painter.setPen(QPen(palette.color(QPalette::Mid), 1.0));
    // The circle stays when the aspects are hidden, as it also bounds the inner ends of the house
    // lines.
    painter.drawEllipse(layout.Centre, radius, radius);
    if (!scene.ShowAspects) {
        return;
    }
    const auto planets = PlanetLongitudes(scene.Chart);
    for (const TAspectLine& line : scene.Aspects) {
        if (line.Aspect == TAspect::Conjunction) {
            continue; // a line of no length: the glyphs stand together
        }
        painter.setPen(QPen(AspectColour(line.Aspect, palette.color(QPalette::Base)), 1.2));
        // First and Second index the planets' longitudes, not the scene's points, where the angles
        // may come before the planets. The ends lie at the exact longitudes, whatever spreading
        // the glyphs have had.
        painter.drawLine(layout.At(radius, planets[static_cast<std::size_t>(line.First)]),
                         layout.At(radius, planets[static_cast<std::size_t>(line.Second)]));
    }
}

void PaintPoint(QPainter& painter, const TWheelScene& scene, const TWheelLayout& layout,
                const TPlacedPoint& placed, const QPalette& palette) {
    const TWheelPoint& point = scene.Points[placed.Point];
    const QColor text = palette.color(QPalette::Text);
    painter.setPen(QPen(palette.color(QPalette::Mid), 1.0));
    // The leader ties a glyph that was moved aside to its true degree. It is drawn first, so that
    // the glyph lies on top.
    painter.drawLine(placed.Exact, placed.Leader);
    // Lots, transits and angles are drawn smaller than the chart's own planets, which keep the
    // full GlyphPixels.
    const double scale = point.Ring == TWheelRing::Lot       ? 0.8
                         : point.Ring == TWheelRing::Transit ? 0.9
                         : point.Ring == TWheelRing::Angle   ? 0.75
                                                             : 1.0;
    painter.setFont(GlyphFont(layout.GlyphPixels * scale));
    painter.setPen(point.Ring == TWheelRing::Transit
                       ? ReadableOn(palette.color(QPalette::Link), palette.color(QPalette::Base))
                       : text);
    DrawCentred(painter, placed.Glyph, point.Glyph);
    if (point.Retrograde) {
        painter.setFont(GlyphFont(layout.GlyphPixels * 0.55));
        // Below and to the right of the glyph, since y grows downwards: for glyphs of 20 pixels,
        // 12 to the right and 9 down.
        DrawCentred(painter,
                    placed.Glyph + QPointF(layout.GlyphPixels * 0.6, layout.GlyphPixels * 0.45),
                    QString(QChar(0x211E)));
    }
}

void PaintCurrent(QPainter& painter, const TWheelLayout& layout, const TPlacedPoint& placed,
                  const QPalette& palette) {
    painter.setPen(QPen(palette.color(QPalette::Highlight), 2.0));
    // The ring is drawn after its point's glyph, so a filled one would hide it.
    painter.setBrush(Qt::NoBrush);
    const double radius = layout.GlyphPixels * 0.8;
    painter.drawEllipse(placed.Glyph, radius, radius);
}

} // namespace

QColor ElementColour(int32_t sign, const QColor& background) {
    static const QColor elements[4] = {QColor(198, 40, 40), QColor(46, 125, 50),
                                       QColor(158, 124, 0), QColor(21, 101, 192)};
    // Elements repeat every four signs, so 0, 4 and 8 share the first colour. Adding 4 keeps the
    // index in range for a negative sign: -1 gives 3.
    return ReadableOn(elements[((sign % 4) + 4) % 4], background);
}

void PaintWheel(QPainter& painter, const TWheelScene& scene, const TWheelLayout& layout,
                const QPalette& palette, std::ptrdiff_t current) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Filled before the check for a chart, so that a scene without one still clears what was
    // there.
    painter.fillRect(layout.Area, palette.color(QPalette::Base));
    if (!scene.HasChart) {
        return;
    }
    const TWheelRadii& r = layout.Radii;
    if (scene.Transits) {
        painter.setPen(QPen(palette.color(QPalette::Mid), 1.0));
        painter.drawEllipse(layout.Centre, r.TransitOuter, r.TransitOuter);
    }
    PaintZodiac(painter, scene, layout, palette);
    PaintHouses(painter, scene, layout, palette);
    PaintAspects(painter, scene, layout, palette);
    PaintAxes(painter, scene, layout, palette);
    for (const TPlacedPoint& placed : layout.Placed) {
        PaintPoint(painter, scene, layout, placed, palette);
        // Compared as signed numbers, so that -1 matches no point. A current point that the layout
        // did not place, such as a hidden Lot, gets no ring.
        if (static_cast<std::ptrdiff_t>(placed.Point) == current) {
            PaintCurrent(painter, layout, placed, palette);
        }
    }
}
