// The three windows under light and dark palettes: every text, in the colour of
// the palette role it is drawn in, reaches a contrast of 4.5:1 with the role of
// the ground it is drawn on. Also the contrast measure itself.

#include "ZodiacTesting.h"

#include "appearance/Contrast.h"
#include "controls/HyperlinkLabel.h"
#include "forms/AboutF.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// A dark palette as desktop themes give it; its link colour is link.
QPalette DarkPalette(const QColor& link) {
    // QPalette derives the remaining roles from the button and window colours given here. The
    // setColor calls below name no colour group, so each sets its role for the active, inactive
    // and disabled states alike.
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 238));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Text, QColor(238, 238, 238));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 238));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, link);
    return dark;
}

// The text colour and the ground colour of a part, from the roles it paints with.
struct TColours {
    QColor Text;
    QColor Ground;
};

// The cases go from special to general, and the first match wins. Check boxes and radio buttons
// are not QPushButtons, so they fall through to the last case and are measured like labels.
TColours ColoursOf(const QWidget* part) {
    const QPalette& own = part->palette();
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(part)) {
        // Memos and lists draw their text on the base of their viewport.
        const QPalette& view = area->viewport()->palette();
        // The ground is the role the viewport really fills with, not a fixed Base, so a list or
        // memo set to blend into its window is measured against the window.
        return {view.color(QPalette::Text), view.color(area->viewport()->backgroundRole())};
    }
    if (qobject_cast<const QLineEdit*>(part) != nullptr) {
        return {own.color(QPalette::Text), own.color(QPalette::Base)};
    }
    if (qobject_cast<const QPushButton*>(part) != nullptr) {
        return {own.color(QPalette::ButtonText), own.color(QPalette::Button)};
    }
    // Labels, captions and group titles are drawn on their parent's ground.
    const QWidget* ground =
        part->autoFillBackground() || part->parentWidget() == nullptr ? part : part->parentWidget();
    // A part that fills its own background, or has no parent, is its own ground. Otherwise the
    // direct parent's background role counts.
    return {own.color(part->foregroundRole()), ground->palette().color(ground->backgroundRole())};
}

// The search goes through all levels below the window, so an editor nested inside another control
// is listed too. Hidden parts are kept, because only the enabled state is tested.
QList<QWidget*> TextParts(QWidget* window) {
    QList<QWidget*> parts;
    for (QWidget* part : window->findChildren<QWidget*>()) {
        // Disabled controls are drawn dimmed on purpose (and need no contrast).
        if (!part->isEnabled()) {
            continue;
        }
        if (qobject_cast<QLabel*>(part) != nullptr || qobject_cast<QGroupBox*>(part) != nullptr ||
            qobject_cast<QAbstractButton*>(part) != nullptr ||
            qobject_cast<QLineEdit*>(part) != nullptr ||
            qobject_cast<QPlainTextEdit*>(part) != nullptr ||
            qobject_cast<QAbstractItemView*>(part) != nullptr) {
            parts.append(part);
        }
    }
    return parts;
}

// The application's palette reaches the windows through posted events.
void ApplyPalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

} // namespace

// The palette belongs to the whole application, so every test here changes shared state. The
// windows must exist before the first palette is set.
class TestPalettes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    // Qt Test runs this after each data row, failed ones included, so a dark palette never carries
    // over into the next row or test.
    void cleanup() { ApplyPalette(QApplication::style()->standardPalette()); }

    void ContrastRatioIsTheWcagMeasure_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        // The measure is (lighter + 0.05) / (darker + 0.05) on relative luminance: 1.05 / 0.05 =
        // 21 here. Blue has luminance 0.0722, which gives 1.05 / 0.1222 = 8.59 on white.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same") << QColor(Qt::blue) << QColor(Qt::blue) << 1.0;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
        QTest::newRow("blue on dark grey") << QColor(Qt::blue) << QColor(53, 53, 53) << 1.43;
        QTest::newRow("grey 118 on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    }
    void ContrastRatioIsTheWcagMeasure() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(ContrastRatio(first, second))));
        // Swapping the colours must not change the ratio, since callers need not know which of the
        // two is lighter.
        QVERIFY(qAbs(ContrastRatio(second, first) - ratio) < 0.01);
    }

    void EveryTextIsReadableOnItsGround_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        // Blue on this grey measures 1.43:1, so the row passes only if link labels do not take the
        // palette's link colour as it is.
        QTest::newRow("dark, links pure blue") << DarkPalette(Qt::blue);
        QTest::newRow("dark, links of its own") << DarkPalette(QColor(42, 130, 218));
        QTest::newRow("dark, links dark red") << DarkPalette(QColor(128, 0, 0));
    }
    void EveryTextIsReadableOnItsGround() {
        QFETCH(QPalette, palette);
        ApplyPalette(palette);
        // Shows that the new palette has arrived in a window. Without it the loop below could
        // measure the previous colours and still pass.
        QCOMPARE(FormAbout->Memo1->viewport()->palette().color(QPalette::Base),
                 palette.color(QPalette::Base));
        int checked = 0;
        for (QWidget* window : {static_cast<QWidget*>(FormZodiac), static_cast<QWidget*>(FormAbout),
                                static_cast<QWidget*>(FormLevel3)}) {
            for (QWidget* part : TextParts(window)) {
                const TColours colours = ColoursOf(part);
                const double ratio = ContrastRatio(colours.Text, colours.Ground);
                QVERIFY2(ratio >= ReadableContrast,
                         qPrintable(QString("%1 in %2: %3 on %4, %5:1")
                                        .arg(part->objectName(), window->objectName(),
                                             colours.Text.name(), colours.Ground.name())
                                        .arg(ratio, 0, 'f', 2)));
                ++checked;
            }
        }
        // Guards against an empty pass: if TextParts found next to nothing, the loop would have no
        // ratio to fail on.
        QVERIFY(checked > 30);
    }

    void LinksTakeThePalettesLinkColourWhereItIsReadable() {
        const QColor own(42, 130, 218);
        // The plain colour reaches only about 3.1:1 on the dark window grey. Lightened by half it
        // reaches about 6:1, so the label has no reason to replace it.
        ApplyPalette(DarkPalette(own.lighter(150)));
        QCOMPARE(FormAbout->HyperlinkLabel1->palette().color(QPalette::WindowText),
                 own.lighter(150));
        ApplyPalette(QApplication::style()->standardPalette());
        QCOMPARE(FormAbout->HyperlinkLabel1->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Link));
    }
};

ORVANEL_TEST_MAIN(TestPalettes)
#include "test_palettes.moc"
