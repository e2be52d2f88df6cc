#include "timeline/TimelinePane.h"

#include "timeline/TimelineLegend.h"
#include "timeline/TimelineView.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {

constexpr std::array<const char*, 4> KBandDescriptions = {
    "Level 1: the major periods", "Level 2: the sub periods",
    "Level 3: the level 3 periods of the sub periods in view",
    "Level 4: the level 4 periods of the sub periods in view"};

QLabel* NewBandLabel(std::size_t index, QWidget* parent) {
    const QString name = "L" + QString::number(index + 1);
    auto* label = new QLabel(name, parent);
    label->setObjectName("LabelBand" + name);
    label->setAccessibleName(name);
    label->setAccessibleDescription(KBandDescriptions[index]);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Window);
    label->setForegroundRole(QPalette::WindowText);
    // The bars beneath take the pointer.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

} // namespace

TTimelinePane::TTimelinePane(QWidget* parent) : QWidget(parent) {
    setObjectName("PaneTimeline");
    FView = new TTimelineView(this);
    for (std::size_t n = 0; n < FBandLabels.size(); ++n) {
        FBandLabels[n] = NewBandLabel(n, this);
    }
    FLegend = new TTimelineLegend(this);
    // The pointer over the legend leaves the bars, and their tip goes.
    FLegend->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(FView, &TTimelineView::BandsChanged, this, [this] { PlaceOverlays(); });
    PlaceOverlays();
}

void TTimelinePane::PlaceOverlays() {
    const int legendHeight = FLegend->sizeHint().height();
    FView->SetLegendHeight(legendHeight);
    setMinimumSize(FView->minimumSize());
    FLegend->SetReferenceSign(FView->ReferenceSign());
    FLegend->setGeometry(0, FView->height() - legendHeight, FView->width(), legendHeight);
    const int labelHeight = FView->fontMetrics().height() + 4;
    for (int32_t level = 1; level <= 4; ++level) {
        QLabel* label = BandLabel(level);
        const QRectF band = FView->LevelRect(level);
        label->setGeometry(0, static_cast<int>(band.center().y()) - labelHeight / 2,
                           FView->BandLabelWidth(), labelHeight);
        label->setVisible(!FView->IsEmpty() && level <= FView->DeepestLevel());
    }
}

void TTimelinePane::RenderPicture(QPainter& painter, const QSize& size) const {
    FView->RenderPicture(painter, size);
    const auto flags = QWidget::DrawWindowBackground | QWidget::DrawChildren;
    for (QLabel* label : FBandLabels) {
        if (!label->isHidden()) {
            label->render(&painter, label->pos(), QRegion(), flags);
        }
    }
    FLegend->render(&painter, QPoint(0, size.height() - FLegend->height()), QRegion(), flags);
}

void TTimelinePane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FView->setGeometry(rect());
    PlaceOverlays();
}

void TTimelinePane::changeEvent(QEvent* event) {
    // The children have the new font by now.
    if (event->type() == QEvent::FontChange) {
        PlaceOverlays();
    }
    QWidget::changeEvent(event);
}
