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

void TTextDevice::WriteLine(const QString& text) {
    QString rest = text;
    while (!rest.isEmpty()) {
        const int length = FittingLength(rest);
        DrawPiece(rest.left(length));
        rest.remove(0, length);
        if (!rest.isEmpty()) {
            EndLine();
        }
    }
    EndLine();
}

void TTextDevice::NumberPages() {
    FNumbered = true;
    FPageHeight = FPrinter.height() - 2 * (FPainter.fontMetrics().height() + LineGap);
}

void TTextDevice::DrawPageNumber() {
    if (!FNumbered) {
        return;
    }
    const QFontMetrics metrics = FPainter.fontMetrics();
    const QString text = QString("Page %1").arg(FPage);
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
