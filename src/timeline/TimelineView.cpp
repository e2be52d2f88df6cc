#include "timeline/TimelineView.h"

#include "listing/EntryDate.h"
#include "listviews/ListingModel.h"
#include "timeline/TimelineTip.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

bool SamePeriods(const std::vector<TListingEntry>& a, const std::vector<TListingEntry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TListingEntry& x, const TListingEntry& y) {
                          return x.JulianDay == y.JulianDay && x.Level == y.Level &&
                                 x.Sign == y.Sign && x.AfterLoosing == y.AfterLoosing;
                      });
}

} // namespace

TTimelineView::TTimelineView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    FTip = new TTimelineTip(this);
    setAccessibleDescription(
        "Left and Right: the previous or next period of the band; Up and Down: the band above "
        "or below, levels 3 and 4 as far as the zoom shows them; Ctrl+Plus and Ctrl+Minus: "
        "zoom; Shift+Left, Shift+Right, Page Up and Page Down: pan; Home and End: the first "
        "or last period; N: now; Enter: the level 3 and 4 periods in the sub-period window.");
    setMinimumSize(320, KMinimumBandLines * fontMetrics().height());
    MeasureSignNames();
}

void TTimelineView::SetListing(const TListingModel& lines, double listingEnd,
                               const TMarkBasis& basis, const TLineStyle& style,
                               TYearType yearType) {
    // The listing shown again (its marks switched, or now moved on) is kept as a
    // relisting of the same periods is.
    const bool refresh = FKept.Entries.empty() && !IsEmpty();
    if (refresh) {
        FKept = {std::move(FEntries), FEnd, FScale, FSelection};
    }
    FLines = &lines;
    FStyle = style;
    FEntries = lines.Entries();
    FEnd = listingEnd;
    FBasis = basis;
    FYearType = yearType;
    FSubListings.Reset(yearType, basis);
    FBands = TimelineBands(FEntries, FEnd);
    FMarks = ListingMarks(FEntries, PeriodEnds(FEntries, FEnd), FBasis);
    // A relisting of the same periods (in another date style or with other sign
    // names) keeps the zoom and the selection; any other listing starts afresh.
    const bool samePeriods = FKept.End == FEnd && SamePeriods(FKept.Entries, FEntries);
    FSelection = samePeriods ? FKept.Selection : TTimelineSelection{};
    FDeepLevel = 0;
    FScale = samePeriods ? FKept.Scale
             : IsEmpty() ? TTimelineScale{}
                         : FitScale(ListingStart(), FEnd, width());
    FKept = {};
    UpdateDeepBands();
    emit BandsChanged();
    if (!(refresh && samePeriods)) {
        // Its tip told of a period of another listing.
        FHovered = {};
        FTip->hide();
        emit ListingChanged();
    }
    update();
    emit SelectionChanged();
}

void TTimelineView::Clear() {
    if (!IsEmpty()) {
        // Kept only for a relisting within the same step (an option's handler clears
        // and lists at once); a clear by the user forgets it.
        FKept = {std::move(FEntries), FEnd, FScale, FSelection};
        QTimer::singleShot(0, this, [this] { FKept = {}; });
    }
    FLines = nullptr;
    FEntries.clear();
    FMarks.clear();
    FBands = {};
    FSelection = {};
    FDeepLevel = 0;
    UpdateDeepBands();
    FHovered = {};
    FTip->hide();
    emit BandsChanged();
    emit ListingChanged();
    update();
    emit SelectionChanged();
}

double TTimelineView::ListingStart() const {
    return FEntries.empty() ? 0.0 : FEntries.front().JulianDay;
}

QString TTimelineView::LineTextOf(std::size_t entry) const {
    const int row = static_cast<int>(FLines->Texts().size() + entry);
    return FLines->Line(row).trimmed();
}

QString TTimelineView::DateTextOf(double julianDay) const {
    TDate converter;
    return QString::fromStdString(
        FormatDateStyle(CalendarDateOf(julianDay, converter), FStyle.Dates));
}

const TTimelineBar* TTimelineView::SelectedBar() const {
    if (FSelection.Bar < 0) {
        return nullptr;
    }
    return &FBands.Of(FSelection.Band)[static_cast<std::size_t>(FSelection.Bar)];
}

std::ptrdiff_t TTimelineView::SelectedEntry() const {
    const TTimelineBar* bar = SelectedBar();
    return bar != nullptr ? static_cast<std::ptrdiff_t>(bar->Entry) : -1;
}

void TTimelineView::Select(TBand band, std::ptrdiff_t bar) {
    const auto count = static_cast<std::ptrdiff_t>(FBands.Of(band).size());
    FSelection = {band, bar >= 0 && bar < count ? bar : -1};
    FDeepLevel = 0;
    BringIntoView(FSelection);
    update();
    emit SelectionChanged();
}

void TTimelineView::ZoomBy(double factor, double anchorX) {
    if (!IsEmpty()) {
        SetScale(ZoomScale(FScale, factor, anchorX, ListingStart(), FEnd, width()));
    }
}

void TTimelineView::PanBy(double pixels) {
    SetScale({FScale.FirstDay + pixels * FScale.DaysPerPixel, FScale.DaysPerPixel});
}

void TTimelineView::CentreOn(double julianDay) {
    SetScale({julianDay - width() / 2.0 * FScale.DaysPerPixel, FScale.DaysPerPixel});
}

void TTimelineView::SetScale(const TTimelineScale& scale) {
    if (IsEmpty()) {
        return;
    }
    FScale = ClampScale(scale, ListingStart(), FEnd, width());
    UpdateDeepBands();
    update();
}

int TTimelineView::AxisHeight() const {
    return 2 * fontMetrics().height();
}

QRectF TTimelineView::BandRect(TBand band) const {
    return BandRectIn(band, size());
}

QRectF TTimelineView::BarRect(TBand band, std::size_t bar) const {
    return BarRectIn(band, bar, size(), FScale);
}

QRectF TTimelineView::LevelRect(int32_t level) const {
    return LevelRectIn(level, size());
}

QRectF TTimelineView::DeepBarRect(int32_t level, std::size_t bar) const {
    const TDeepBar& period = FDeep.Of(level)[bar];
    return SpanRectIn(level, period.Start, period.End, size(), FScale);
}

QRectF TTimelineView::LevelRectIn(int32_t level, const QSize& area) const {
    const double top = AxisHeight();
    const double height = (area.height() - LegendHeight() - top) / FDeepest;
    return {0.0, top + (level - 1) * height, static_cast<double>(area.width()), height};
}

QRectF TTimelineView::BandRectIn(TBand band, const QSize& area) const {
    return LevelRectIn(static_cast<int32_t>(band) + 1, area);
}

QRectF TTimelineView::BarRectIn(TBand band, std::size_t bar, const QSize& area,
                                const TTimelineScale& scale) const {
    const TTimelineBar& period = FBands.Of(band)[bar];
    return SpanRectIn(static_cast<int32_t>(band) + 1, period.Start, period.End, area, scale);
}

QRectF TTimelineView::SpanRectIn(int32_t level, double start, double end, const QSize& area,
                                 const TTimelineScale& scale) const {
    const QRectF inside = LevelRectIn(level, area).adjusted(0, 4, 0, -4);
    const double left = scale.XOf(start);
    return {left, inside.top(), scale.XOf(end) - left, inside.height()};
}

void TTimelineView::BringIntoView(const TTimelineSelection& selection) {
    if (selection.Bar < 0) {
        return;
    }
    const QRectF bar = BarRect(selection.Band, static_cast<std::size_t>(selection.Bar));
    if (bar.right() < 0 || bar.left() > width()) {
        CentreOn(FScale.JulianDayAt(bar.center().x()));
    }
}

double TTimelineView::ZoomAnchor() const {
    if (const TTimelineHit selected = SelectedHit(); selected.Level != 0) {
        const QRectF bar = HitRect(selected);
        return std::clamp(bar.center().x(), 0.0, static_cast<double>(width()));
    }
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    return rect().contains(pointer) ? pointer.x() : width() / 2.0;
}

void TTimelineView::MeasureSignNames() {
    // Measured bold, as peaks are labelled, so that no label outgrows its bar.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    for (int32_t sign = 0; sign < 12; ++sign) {
        const auto width = [&](TSignNameStyle style) {
            const std::string_view name = FormatSignNames(sign, style);
            return metrics.horizontalAdvance(
                QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        };
        FLongWidths[static_cast<std::size_t>(sign)] = width(TSignNameStyle::Long);
        FShortWidths[static_cast<std::size_t>(sign)] = width(TSignNameStyle::Short);
    }
}

TBarLabel TTimelineView::LabelFor(int32_t sign, double width) const {
    const auto index = static_cast<std::size_t>(((sign % 12) + 12) % 12);
    return ChooseBarLabel(width, FLongWidths[index], FShortWidths[index], KBarLabelMargin);
}

void TTimelineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter, size());
}

void TTimelineView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!IsEmpty()) {
        FScale = ResizedScale(FScale, event->oldSize().width(), width(), ListingStart(), FEnd);
    }
    UpdateDeepBands();
}

void TTimelineView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        MeasureSignNames();
        setMinimumHeight(KMinimumBandLines * fontMetrics().height() + FLegendHeight);
        emit BandsChanged();
    }
    QWidget::changeEvent(event);
}
