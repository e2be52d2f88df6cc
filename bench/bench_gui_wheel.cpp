// The chart wheel and the time lords' window, on the chart of 2000 January 1,
// 12:05:20 UT at London used for the listing, each a median of 50 repetitions with
// their spread:
//   PaintWheel      the time lords' wheel with its transits painted at 800 x 800
//   PaintFloor      the same primitives drawn by plain QPainter calls at the same
//                   places (the sectors, circles, lines and glyphs the wheel draws),
//                   the floor the wheel's own work is read against
//   ChangeMoment    a new moment typed: the transits cast, the time lords of Fortune
//                   and Spirit walked, the profection, the tables and the window
//                   repainted

#include "WindowBenchmarks.h"
#include "chartviews/ChartWheel.h"
#include "chartviews/WheelPaint.h"
#include "forms/ChartF.h"
#include "forms/TimeLordsF.h"
#include "forms/ZodiacF.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int KSide = 800;
constexpr int KRepetitions = 50;

TFormTimeLords& TimeLords() {
    return *Application->FindForm<TFormTimeLords>("FormTimeLords");
}

void UseTheChartAndOpenTheTimeLords() {
    FormZodiac->StartFromChart1Click();
    auto* chart = Application->FindForm<TFormChart>("FormChart");
    chart->EditChartTime->setText("12:05:20");
    chart->BtnChartUseClick();
    FormZodiac->TimeLords1Click();
    QApplication::processEvents();
}

void PaintWheel(benchmark::State& state) {
    const TChartWheel& wheel = *TimeLords().WheelLords;
    QImage image(KSide, KSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        wheel.Render(painter, QRectF(0, 0, KSide, KSide));
    }
    state.counters["points"] = static_cast<double>(wheel.Scene().Points.size());
}

// The wheel's primitives, in the numbers and at the places it draws them.
void PaintFloor(benchmark::State& state) {
    const TWheelScene& scene = TimeLords().WheelLords->Scene();
    const TWheelLayout layout = LayOutWheel(scene, QRectF(0, 0, KSide, KSide));
    const TWheelRadii& r = layout.Radii;
    QFont font("DejaVu Sans");
    font.setPixelSize(static_cast<int>(layout.GlyphPixels));
    QImage image(KSide, KSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(image.rect(), Qt::white);
        painter.setFont(font);
        for (const double radius : {r.TransitOuter, r.HouseInner, r.Aspects}) {
            painter.drawEllipse(layout.Centre, radius, radius);
        }
        for (int sign = 0; sign < 12; ++sign) {
            QPainterPath sector;
            const QPointF inner = layout.At(r.ZodiacInner, sign * 30.0);
            sector.moveTo(inner);
            sector.lineTo(layout.At(r.ZodiacOuter, sign * 30.0));
            sector.lineTo(layout.At(r.ZodiacOuter, sign * 30.0 + 30.0));
            sector.lineTo(layout.At(r.ZodiacInner, sign * 30.0 + 30.0));
            sector.closeSubpath();
            painter.setBrush(QColor(240, 230, 220));
            painter.drawPath(sector);
            painter.drawText(QRectF(layout.At(r.ZodiacOuter, sign * 30.0 + 15.0), QSizeF(40, 40)),
                             Qt::AlignCenter, SignGlyph(sign));
            painter.drawLine(layout.At(r.Aspects, sign * 30.0), inner);
            painter.drawText(QRectF(layout.At(r.HouseInner, sign * 30.0 + 15.0), QSizeF(40, 40)),
                             Qt::AlignCenter, QString::number(sign + 1));
        }
        for (std::size_t n = 0; n < scene.Aspects.size() + 2; ++n) {
            painter.drawLine(layout.At(r.Aspects, 10.0 * n), layout.At(r.Aspects, 100.0 + n));
        }
        for (const TPlacedPoint& placed : layout.Placed) {
            painter.drawLine(placed.Exact, placed.Leader);
            painter.drawText(QRectF(placed.Glyph - QPointF(20, 20), QSizeF(40, 40)),
                             Qt::AlignCenter, scene.Points[placed.Point].Glyph);
        }
    }
}

void ChangeMoment(benchmark::State& state) {
    TFormTimeLords& window = TimeLords();
    int64_t round = 0;
    for (auto _ : state) {
        // Another day each time, so that nothing is kept from the last.
        window.EditLordsTime->setText(round % 2 == 0 ? "10:00:00" : "22:30:00");
        window.repaint();
        ++round;
    }
}

} // namespace

BENCHMARK(PaintWheel)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.02)
    ->Repetitions(KRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(PaintFloor)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.02)
    ->Repetitions(KRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(ChangeMoment)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.02)
    ->Repetitions(KRepetitions)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, UseTheChartAndOpenTheTimeLords);
}
