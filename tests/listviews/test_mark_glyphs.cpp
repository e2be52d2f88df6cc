// The marks as drawn: their column grows with the font, each mark leaves ink of the
// palette's colours in its place (light and dark palettes, selected lines), and a
// line without marks is left as it was.

#include "listviews/MarkGlyphs.h"
#include "support/GuiTest.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QtTest>

namespace {

QPalette PaletteOf(const QColor& base, const QColor& text, const QColor& link) {
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::Highlight, QColor(0, 90, 200));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return palette;
}

struct TDrawn {
    QImage Image;
    QRect Column;
};

// A line of a list in a font of pixelSize, with marks drawn on the background.
TDrawn Drawn(const TPeriodMarks& marks, const QPalette& palette, bool selected, int pixelSize) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    const QRect column(0, 0, MarkColumnWidth(metrics), metrics.height() + 4);
    QImage image(column.size(), QImage::Format_ARGB32);
    image.fill(palette.color(selected ? QPalette::Highlight : QPalette::Base));
    QPainter painter(&image);
    DrawMarks(painter, column, marks, {metrics, palette, selected});
    painter.end();
    return {image, column};
}

// How many pixels lie near color (antialiased edges count when close).
int PixelsNear(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = qAbs(pixel.red() - color.red()) +
                                 qAbs(pixel.green() - color.green()) +
                                 qAbs(pixel.blue() - color.blue());
            count += distance < 60 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestMarkGlyphs : public QObject {
    Q_OBJECT

private slots:
    void theColumnGrowsWithTheFont() {
        QFont small("DejaVu Sans");
        small.setPixelSize(13);
        QFont doubled = small;
        doubled.setPixelSize(26);
        const int width = MarkColumnWidth(QFontMetrics(small));
        QVERIFY(width >= 12);
        QVERIFY2(MarkColumnWidth(QFontMetrics(doubled)) >= 2 * width - 3,
                 qPrintable(QString::number(MarkColumnWidth(QFontMetrics(doubled)))));
    }

    void eachMarkInksInThePalettesColours_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("pixelSize");
        const QPalette light = PaletteOf(Qt::white, Qt::black, QColor(0, 0, 238));
        const QPalette dark =
            PaletteOf(QColor(30, 30, 30), QColor(230, 230, 230), QColor(120, 170, 255));
        QTest::newRow("light") << light << false << 13;
        QTest::newRow("dark") << dark << false << 13;
        QTest::newRow("light, selected") << light << true << 13;
        QTest::newRow("dark, 200 %") << dark << false << 26;
    }
    void eachMarkInksInThePalettesColours() {
        QFETCH(QPalette, palette);
        QFETCH(bool, selected);
        QFETCH(int, pixelSize);
        const QColor ink = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const QColor bar = selected ? ink : palette.color(QPalette::Link);
        const auto inked = [&](const TPeriodMarks& marks, const QColor& color) {
            return PixelsNear(Drawn(marks, palette, selected, pixelSize).Image, color);
        };
        QCOMPARE(inked({}, ink), 0);
        const int peak = inked({true, false, false, false}, ink);
        const int tenth = inked({true, true, false, false}, ink);
        const int loosing = inked({false, false, true, false}, ink);
        QVERIFY2(peak >= pixelSize / 2, qPrintable(QString::number(peak)));
        // The tenth is filled: markedly more ink than the outline of a peak.
        QVERIFY2(tenth > peak * 3 / 2, qPrintable(QString("%1 %2").arg(tenth).arg(peak)));
        QVERIFY2(loosing >= pixelSize / 2, qPrintable(QString::number(loosing)));
        QVERIFY(inked({false, false, false, true}, bar) >= pixelSize);
        QCOMPARE(inked({false, false, false, true}, ink) == 0, ink != bar);
    }
};

ORVANEL_TEST_MAIN(TestMarkGlyphs)
#include "test_mark_glyphs.moc"
