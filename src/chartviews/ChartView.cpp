/*
 * Sets up a read-only table over a model it owns and keeps the row height in step with the font.
 * The constructor and each font change go through FitRowsToFont, and sizeHint builds on the row
 * height set there.
 */
#include "chartviews/ChartView.h"

#include "chartviews/ChartModel.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>

namespace {

// Nine points, seven Lots and the ayanamsa.
constexpr int KMostRows = 17;

} // namespace

TChartView::TChartView(QWidget* parent) : QTableView(parent), FModel(new TChartModel(this)) {
    setModel(FModel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    // Needed here because a FontChange event comes only when the font changes later.
    FitRowsToFont();
}

void TChartView::FitRowsToFont() {
    const int height = fontMetrics().height() + 4;
    // The minimum goes along with the default, so that rows can shrink again with a smaller font.
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

void TChartView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        FitRowsToFont();
    }
    QTableView::changeEvent(event);
}

QSize TChartView::sizeHint() const {
    const int frame = 2 * frameWidth();
    // The widest texts of the three columns, in bold as the chosen Lot's row shows
    // them, each with room for the cell's margins.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int width = 0;
    for (const char* widest : {"Lot of Necessity", "29\u00B059'", "Sagittarius"}) {
        width +=
            metrics.horizontalAdvance(QString::fromUtf8(widest)) + 3 * metrics.averageCharWidth();
    }
    // Counts the full 17 rows whatever the model holds now, so the hint stays the same when a
    // chart is set or cleared.
    const int height = horizontalHeader()->sizeHint().height() +
                       KMostRows * verticalHeader()->defaultSectionSize();
    return {width + frame, height + frame};
}
