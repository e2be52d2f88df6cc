#include "printing/TextDevice.h"

#include "rtl/Errors.h"

#include <QFontMetrics>
#include <QPrinter>
#include <cmath>
#include <cstdint>

namespace {

// Points per inch: font sizes are given in points, positions in device pixels.
constexpr int PointsPerInch = 72;
// Added to the text height of every line.
constexpr int LineGap = 2;

} // namespace

int MulDivRounded(int value, int numerator, int denominator) {
    const int64_t product = static_cast<int64_t>(value) * numerator;
    const int64_t half = denominator / 2;
    const int64_t quotient =
        product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(quotient);
}

int ScreenPixelHeight(const QFont& font, int screenDpi) {
    if (font.pixelSize() > 0) {
        return font.pixelSize();
    }
    return static_cast<int>(std::lround(font.pointSizeF() * screenDpi / PointsPerInch));
}

TTextDevice::TTextDevice(QPrinter& printer) : FPrinter(printer) {}

TTextDevice::~TTextDevice() {
    Close();
}

void TTextDevice::Open() {
    FPrinter.setDocName(QString());
    if (!FPainter.begin(&FPrinter)) {
        throw EPrinter("Printer selected is not valid");
    }
    FPageWidth = FPrinter.width();
    FPageHeight = FPrinter.height();
    FPage = 1;
    FY = 0;
    FLineHeight = 0;
    FNewPagePending = false;
    FNumbered = false;
    FLines.clear();
}

void TTextDevice::SetFont(const QFont& font, const QColor& color, int screenDpi) {
    FPointSize = MulDivRounded(ScreenPixelHeight(font, screenDpi), PointsPerInch, screenDpi);
    FPixelHeight = MulDivRounded(FPointSize, FPrinter.resolution(), PointsPerInch);
    FFont = font;
    // A font of size 0 cannot be set; the device keeps drawing, as it never fails.
    FFont.setPixelSize(qMax(FPixelHeight, 1));
    FPainter.setFont(FFont);
    FPainter.setPen(color);
}

QStringList TTextDevice::Pieces(const QString& text) const {
    QStringList pieces;
    QString rest = text;
    while (!rest.isEmpty()) {
        const int length = FittingLength(rest);
        pieces.append(rest.left(length));
        rest.remove(0, length);
    }
    return pieces;
}

void TTextDevice::WriteLine(const QString& text) {
    const QStringList pieces = Pieces(text);
    for (qsizetype n = 0; n < pieces.size(); ++n) {
        if (n > 0) {
            EndLine();
        }
        DrawPiece(pieces[n]);
    }
    EndLine();
}

void TTextDevice::NumberPages(const QStringList& lines) {
    FNumbered = true;
    FPageHeight = FPrinter.height() - 2 * (FPainter.fontMetrics().height() + LineGap);
    FPageCount = PageCountOf(lines);
}

int TTextDevice::PageCountOf(const QStringList& lines) const {
    // Every line is as high as the font makes it, so rule 4 gives each page the same
    // number of lines; empty lines at the end begin no page.
    const int height = FPainter.fontMetrics().height() + LineGap;
    const int perPage = qMax(1, FPageHeight / height - 1);
    int taken = 0;
    int lastDrawn = -1;
    for (const QString& line : lines) {
        const auto pieces = static_cast<int>(Pieces(line).size());
        if (pieces > 0) {
            lastDrawn = taken + pieces - 1;
        }
        taken += qMax(pieces, 1);
    }
    return lastDrawn < 0 ? 1 : lastDrawn / perPage + 1;
}

void TTextDevice::DrawPageNumber() {
    if (!FNumbered) {
        return;
    }
    const QFontMetrics metrics = FPainter.fontMetrics();
    const QString text = QString("Page %1 of %2").arg(FPage).arg(FPageCount);
    FPainter.drawText(FPageWidth - metrics.horizontalAdvance(text),
                      FPrinter.height() - metrics.descent(), text);
}

void TTextDevice::Close() {
    if (FPainter.isActive()) {
        DrawPageNumber();
        FPainter.end();
    }
}

int TTextDevice::FittingLength(const QString& text) const {
    const QFontMetrics metrics = FPainter.fontMetrics();
    int length = static_cast<int>(text.size());
    while (length > 1 && metrics.horizontalAdvance(text.left(length)) > FPageWidth) {
        --length;
        // Never part a surrogate pair.
        if (length > 1 && text.at(length - 1).isHighSurrogate()) {
            --length;
        }
    }
    // At least one character per line, even one wider than the page.
    if (length < text.size() && text.at(length - 1).isHighSurrogate()) {
        ++length;
    }
    return length;
}

void TTextDevice::DrawPiece(const QString& text) {
    if (FNewPagePending) {
        DrawPageNumber();
        FPrinter.newPage();
        ++FPage;
        FY = 0;
        FNewPagePending = false;
    }
    const QFontMetrics metrics = FPainter.fontMetrics();
    FLineHeight = metrics.height() + LineGap;
    FPainter.drawText(0, FY + metrics.ascent(), text);
    FLines.push_back({FPage, FY, FLineHeight, text});
}

void TTextDevice::EndLine() {
    FY += FLineHeight;
    if (FY > FPageHeight - 2 * FLineHeight) {
        FNewPagePending = true;
    }
    FLineHeight = 0;
}
