#include "timeline/TimelineLegend.h"

#include "listing/LineText.h"
#include "listviews/MarkGlyphs.h"
#include "timeline/BarStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <array>

namespace {

struct TLegendMark {
    const char* Name; // objectName
    TPeriodMarks Marks;
    const char* Shown; // how the timeline draws it, for screen readers
};

const std::array<TLegendMark, 4> KLegendMarks = {{
    {"LegendPeak",
     {true, false, false, false},
     "bar filled in a light highlight, heavier outline, bold name"},
    {"LegendTenth",
     {true, true, false, false},
     "bar filled in the highlight, heaviest outline, hatched foot"},
    {"LegendLoosing", {false, false, true, false}, "wedge and heavy line at the bar's start"},
    {"LegendNow", {false, false, false, true}, "dashed vertical line"},
}};

// A mark's name with, in the room left of it, a sample bar and the marks column's glyph.
class TLegendItem : public QLabel {
public:
    TLegendItem(const TLegendMark& mark, QWidget* parent)
        : QLabel(QString::fromStdString(MarksText(mark.Marks)), parent), FMarks(mark.Marks) {
        setObjectName(mark.Name);
        setAccessibleDescription(mark.Shown);
        setContentsMargins(SampleWidth() + MarkColumnWidth(fontMetrics()) + 6, 0, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        const int height = fontMetrics().height();
        const QRectF sample(1, (this->height() - height) / 2.0, SampleWidth(), height);
        PaintBarShape(painter, sample, FMarks.Now ? TPeriodMarks{} : FMarks, palette());
        if (FMarks.Now) {
            PaintNowLine(
                painter,
                QLineF(sample.center().x(), sample.top(), sample.center().x(), sample.bottom()),
                palette());
        }
        const QRect column(static_cast<int>(sample.right()) + 3, static_cast<int>(sample.top()),
                           MarkColumnWidth(fontMetrics()), height);
        DrawMarks(painter, column, FMarks, {fontMetrics(), palette(), false});
    }

private:
    int SampleWidth() const { return 2 * fontMetrics().height(); }

    TPeriodMarks FMarks;
};

} // namespace

TTimelineLegend::TTimelineLegend(QWidget* parent) : QWidget(parent) {
    setObjectName("LegendTimeline");
    setAccessibleName("Legend");
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(12);
    FCaption = new QLabel(this);
    FCaption->setObjectName("LegendTimelineCaption");
    layout->addWidget(FCaption);
    for (const TLegendMark& mark : KLegendMarks) {
        layout->addWidget(new TLegendItem(mark, this));
    }
    layout->addStretch(1);
    SetReferenceSign(0);
}

void TTimelineLegend::SetReferenceSign(int32_t sign) {
    const std::string_view name = FormatSignNames(sign, TSignNameStyle::Long);
    FCaption->setText("Marks, peaks counted from " +
                      QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + ":");
}
