// The three windows on a desktop whose font is 16 points instead of the usual
// size: their fonts and the sizes that follow them grow in the same ratio, and
// no caption and no listing line is cut.

#include "ZodiacTesting.h"

#include "appearance/FontScale.h"
#include "forms/AboutF.h"
#include "support/ListText.h"

#include <QAbstractButton>
#include <QGroupBox>

namespace {

constexpr double LargeDesktopPoints = 16.0;

// Parts that show a caption of their own.
QList<QWidget*> CaptionParts(QWidget* window) {
    QList<QWidget*> parts;
    for (QWidget* part : window->findChildren<QWidget*>()) {
        const auto* button = qobject_cast<QAbstractButton*>(part);
        const bool caption = qobject_cast<QLabel*>(part) != nullptr ||
                             (button != nullptr && !button->text().isEmpty()) ||
                             qobject_cast<QGroupBox*>(part) != nullptr;
        if (caption && part->isVisibleTo(window) && part->window() == window) {
            parts.append(part);
        }
    }
    return parts;
}

// Why part is cut, or empty when it is whole: smaller than it needs, or reaching
// out of its window.
QString Clipping(QWidget* part) {
    const QSize needed =
        qobject_cast<QGroupBox*>(part) != nullptr ? part->minimumSizeHint() : part->sizeHint();
    if (part->width() < needed.width() || part->height() < needed.height()) {
        return QString("%1 x %2, needs %3 x %4")
            .arg(part->width())
            .arg(part->height())
            .arg(needed.width())
            .arg(needed.height());
    }
    const QRect inWindow(part->mapTo(part->window(), QPoint()), part->size());
    if (!part->window()->rect().contains(inWindow)) {
        return "reaches out of its window";
    }
    return {};
}

} // namespace

class TestLargeFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QFont desktop = QApplication::font();
        desktop.setPointSizeF(LargeDesktopPoints);
        QApplication::setFont(desktop);
        QVERIFY(StartProgramOnce());
        FormAbout->ShowForm();
        FormLevel3->ListBoxLevel3->Lines().AppendTexts(
            {"     Sagittarius L4 begins 12/31/-4712, 12:00 pm"});
        FormLevel3->ShowForm();
        QVERIFY(QTest::qWaitForWindowExposed(FormLevel3));
        QVERIFY(QTest::qWaitForWindowExposed(FormAbout));
    }

    void FontsAndSizesGrowInTheDesktopFontsRatio() {
        const double ratio = LargeDesktopPoints / 11.0;
        QCOMPARE(DesktopFontScale(), ratio);
        QCOMPARE(FormZodiac->font().pixelSize(), qRound(11 * ratio));
        QCOMPARE(FormZodiac->ListBoxOrvanel->font().pixelSize(), qRound(13 * ratio));
        QCOMPARE(FormLevel3->ListBoxLevel3->font().pixelSize(), qRound(13 * ratio));
        QCOMPARE(FormAbout->font().pixelSize(), qRound(11 * ratio));
        QVERIFY(FormZodiac->frameGeometry().height() >= qRound(480 * ratio));
        QVERIFY(FormLevel3->height() >= qRound(479 * ratio));
        QCOMPARE(FormAbout->Image2->size(), Scaled(QSize(330, 234)));
    }

    void NoCaptionIsCut_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::newRow("main window") << static_cast<QWidget*>(FormZodiac);
        QTest::newRow("about window") << static_cast<QWidget*>(FormAbout);
        QTest::newRow("sub-period window") << static_cast<QWidget*>(FormLevel3);
    }
    void NoCaptionIsCut() {
        QFETCH(QWidget*, window);
        const QList<QWidget*> parts = CaptionParts(window);
        for (QWidget* part : parts) {
            const QString clipping = Clipping(part);
            QVERIFY2(clipping.isEmpty(),
                     qPrintable(part->objectName() + " (" + part->metaObject()->className() +
                                "): " + clipping));
        }
        QVERIFY(!parts.isEmpty() || window == FormLevel3);
    }

    void NoListingLineIsCut() {
        QVERIFY(
            ShowsWhole(*FormZodiac->ListBoxOrvanel, "Sagittarius major and sub begin 12/31/-4712"));
        QVERIFY(
            ShowsWhole(*FormZodiac->ListBoxOrvanel, "        Sagittarius sub begins 12/31/-4712"));
        QVERIFY(ShowsWhole(*FormLevel3->ListBoxLevel3,
                           "     Sagittarius L4 begins 12/31/-4712, 12:00 pm"));
    }
};

ORVANEL_TEST_MAIN(TestLargeFonts)
#include "test_large_fonts.moc"
