#pragma once
// The timeline's legend, LegendTimeline: a strip that names each mark as the marks
// column names it ("peak", "peak, tenth from Fortune", "loosing of the bond", "now"),
// each beside a sample bar drawn as the timeline draws that mark and the marks
// column's glyph, after a caption that says which sign the peaks count from.
//
// Each name is a label of its own, so screen readers read the legend item by item;
// each says in its accessible description how the timeline shows it.

#include <QWidget>
#include <cstdint>

class QLabel;

class TTimelineLegend : public QWidget {
public:
    explicit TTimelineLegend(QWidget* parent = nullptr);
    // The sign the peaks count from (any sign number).
    void SetReferenceSign(int32_t sign);
    QLabel* Caption() const { return FCaption; }

private:
    QLabel* FCaption = nullptr;
};
