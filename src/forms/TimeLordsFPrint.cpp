// The time lords' window printed on one page through the program's printing: its
// title and the heading of the chart and the moment, the wheel, the time lords, the profection and
// the transits.

#include "forms/TimeLordsF.h"

#include "chartviews/ChartWheel.h"
#include "controls/SpinEdit.h"
#include "desktop/PrintDialog.h"
#include "forms/ChartSource.h"
#include "printing/PrintModule.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTreeWidget>

namespace {

constexpr double KTextPoints = 9.0;
// The wheel takes this share of the page's width.
constexpr double KWheelShare = 0.62;

// A table's header and rows, their cells joined by two blanks.
QStringList TableLines(const QTreeWidget& table) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
        cells.append(table.headerItem()->text(column));
    }
    // The header row comes first even when the table holds no rows, so an empty table still prints
    // its column names.
    QStringList lines = {cells.join("  ")};
    for (int row = 0; row < table.topLevelItemCount(); ++row) {
        cells.clear();
        for (int column = 0; column < table.columnCount(); ++column) {
            cells.append(table.topLevelItem(row)->text(column));
        }
        lines.append(cells.join("  "));
    }
    return lines;
}

} // namespace

// Without a chart only the moment's line is returned. The moment is put together from the fields'
// own text, so it reads as it was typed, followed by the chart's zone when there is one.
QStringList TFormTimeLords::HeadingLines() const {
    QStringList lines;
    if (FChart) {
        for (const std::string& line :
             SourceLines(ChartListingSource(*FChart, FContext.ListingSettings()))) {
            lines.append(QString::fromStdString(line));
        }
    }
    lines.append("Moment: " + SpinEditLordsDay->Edit()->text() + " " +
                 ComboBoxLordsMonth->currentText() + " " + SpinEditLordsYear->Edit()->text() +
                 ", " + EditLordsTime->text() + (FChart ? ", " + FChart->Zone : QString()));
    return lines;
}

QStringList TFormTimeLords::PrintedLines() const {
    QStringList lines = QStringList{windowTitle()} + HeadingLines();
    // A message on show, such as that the moment lies before the birth, goes on the page as well,
    // so that it explains a table left empty.
    if (!LabelLordsMessage->text().isEmpty()) {
        lines.append(LabelLordsMessage->text());
    }
    return lines;
}

void TFormTimeLords::PaintPrintout(QPainter& painter, const QRectF& area) const {
    QFont font = this->font();
    font.setPointSizeF(KTextPoints);
    painter.setFont(font);
    // The metrics are asked for the painter's device: 9 points take far more units on a printer
    // than on a screen, and all the spacing below is counted in this line height.
    const double line = QFontMetricsF(font, painter.device()).lineSpacing();
    double y = area.top();
    const auto write = [&](const QString& text) {
        // Text drawn at a point stands on its baseline, so each line is placed one line height
        // below y, which holds the top of the free space.
        painter.drawText(QPointF(area.left(), y + line), text);
        y += line;
    };
    for (const QString& text : PrintedLines()) {
        write(text);
    }
    const double side = area.width() * KWheelShare;
    // On an area 1000 units wide the wheel is 620 units square. It begins half a line below the
    // text, and y then moves on by 620 plus a whole line, which leaves the other half line free
    // under it.
    WheelLords->Render(painter, QRectF(area.left(), y + line / 2, side, side));
    y += side + line;
    for (const QString& text : TableLines(*ListViewTimeLords)) {
        write(text);
    }
    write(LabelLordsProfection->text());
    y += line / 2;
    for (const QString& text : TableLines(*ListViewTransits)) {
        write(text);
    }
}

void TFormTimeLords::BtnLordsPrintClick() {
    TPrintDialog dialog;
    if (!dialog.Execute(this)) {
        return;
    }
    PrintModule().PrintPage(PrintModule().Printer(), [this](QPainter& painter, const QRectF& area) {
        PaintPrintout(painter, area);
    });
}

// Uses the same painting as the printer's page, so a change to PaintPrintout shows in both.
QByteArray TFormTimeLords::PrintoutPdf() const {
    return PrintModule().PdfOfPage(
        [this](QPainter& painter, const QRectF& area) { PaintPrintout(painter, area); });
}
