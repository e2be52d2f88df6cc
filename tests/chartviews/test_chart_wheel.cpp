// The chart wheel on charts whose every position is known: its points as a screen
// reader hears them (with houses, without them at a pole, the Lots hidden, the
// transits added), Tab into it and the arrows through its points, a crowded
// stellium spread apart at every size from 300 to 1,200 pixels, and the elements'
// colours readable in light and dark palettes.

#include "appearance/Contrast.h"
#include "chartviews/ChartWheel.h"
#include "chartviews/WheelAccessible.h"
#include "chartviews/WheelPaint.h"
#include "support/GuiTest.h"

#include <QAccessible>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

namespace {

TChart KnownChart() {
    TChart chart;
    chart.Ascendant = 359.999; // Pisces rises: Pisces is the first house
    chart.Midheaven = 270.5;
    chart.Sun = 197.3667;
    chart.Moon = 0.0;
    chart.Mercury = 30.5;
    chart.Venus = 245.25;
    chart.Mars = 90.0;
    chart.Jupiter = 300.0;
    chart.Saturn = 119.99;
    chart.Lots = {10.0, 20.0, 63.0834, 230.0, 40.0, 150.0, 65.0};
    return chart;
}

// Five planets within three degrees of Capricorn.
TChart Stellium() {
    // The gaps are 0.6 to 0.9 degrees. On a wheel 300 pixels wide a degree is at most 150 × π /
    // 180, about 2.6 pixels, so glyphs of 11 pixels or more would lie on top of each other if
    // drawn at their true places.
    TChart chart = KnownChart();
    chart.Sun = 280.0;
    chart.Mercury = 280.7;
    chart.Venus = 281.5;
    chart.Mars = 282.1;
    chart.Saturn = 283.0;
    return chart;
}

// The ring a point's glyph stands on: the angles' labels go round with the planets.
TWheelRing RingOf(const TWheelPoint& point) {
    return point.Ring == TWheelRing::Angle ? TWheelRing::Planet : point.Ring;
}

// Reads the names in child order through the interface a screen reader uses, so the lists below
// check the order as well as the words. Call it again after each change to the wheel, since it
// returns a copy of the moment.
QStringList SpokenPoints(QWidget* wheel) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(wheel);
    QStringList names;
    for (int child = 0; child < list->childCount(); ++child) {
        names.append(list->child(child)->text(QAccessible::Name));
    }
    return names;
}

// Houses are whole signs counted from the Ascendant's. With Pisces as sign 11 from Aries at 0, the
// Sun in Libra, sign 6, is in house (6 - 11 + 12) % 12 + 1 = 8. The order is also that of the
// arrow keys.
const QStringList KNatalPoints = {
    "Ascendant 29\u00B059' Pisces, house 1", "Midheaven 0\u00B030' Capricorn, house 11",
    "Sun 17\u00B022' Libra, house 8",        "Moon 0\u00B000' Aries, house 2",
    "Mercury 0\u00B030' Taurus, house 3",    "Venus 5\u00B015' Sagittarius, house 10",
    "Mars 0\u00B000' Cancer, house 5",       "Jupiter 0\u00B000' Aquarius, house 12",
    "Saturn 29\u00B059' Cancer, house 5"};
const QStringList KLotPoints = {
    "Lot of Fortune 10\u00B000' Aries, house 2",  "Lot of Spirit 20\u00B000' Aries, house 2",
    "Lot of Eros 3\u00B005' Gemini, house 4",     "Lot of Necessity 20\u00B000' Scorpio, house 9",
    "Lot of Courage 10\u00B000' Taurus, house 3", "Lot of Victory 0\u00B000' Virgo, house 7",
    "Lot of Nemesis 5\u00B000' Gemini, house 4"};

} // namespace

class TestChartWheel : public QObject {
    Q_OBJECT
private slots:
    // Runs once, ahead of the first init, so that the wheel's accessible interface is installed
    // before any test asks for it.
    void initTestCase() { InstallChartWheelInterface(); }

    void init() {
        FWindow = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(FWindow.get());
        // Qt's Tab order follows the order in which the widgets are made, so the wheel has to be
        // created between the two fields for Tab to go in from one and out to the other.
        FBefore = new QLineEdit(FWindow.get());
        FWheel = new TChartWheel(FWindow.get());
        FAfter = new QLineEdit(FWindow.get());
        column->addWidget(FBefore);
        column->addWidget(FWheel, 1);
        column->addWidget(FAfter);
        FWheel->SetChart(KnownChart());
        FWindow->resize(520, 600);
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
    }
    // Deletes the wheel and both fields with their window. The raw pointers to them hold nothing
    // usable until the next init sets them again.
    void cleanup() { FWindow.reset(); }

    void aScreenReaderHearsEveryPointWithItsHouse() {
        QCOMPARE(SpokenPoints(FWheel), KNatalPoints + KLotPoints);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(FWheel);
        QCOMPARE(list->role(), QAccessible::List);
        // Each child lies where its glyph is drawn, inside the wheel.
        const QRect wheel(FWheel->mapToGlobal(QPoint(0, 0)), FWheel->size());
        for (int child = 0; child < list->childCount(); ++child) {
            // Accessible rectangles are in screen coordinates, which is why the wheel's own corner
            // is mapped to global before the comparison.
            QVERIFY2(wheel.contains(list->child(child)->rect()),
                     qPrintable(list->child(child)->text(QAccessible::Name)));
        }
    }

    void hiddenLotsLeaveTheReadersListAndTransitsJoinIt() {
        FWheel->ShowLots(false);
        QCOMPARE(SpokenPoints(FWheel), KNatalPoints);
        TTransits sky{};
        // Body n stands at 1° of sign n, so sign and house can be worked out by hand: body 4,
        // Mars, is at 121°, 1° Leo, in house (4 - 11 + 12) % 12 + 1 = 6. It alone gets a negative
        // speed here.
        for (std::size_t body = 0; body < sky.size(); ++body) {
            sky[body] = {30.0 * static_cast<double>(body) + 1.0, body == 4 ? -0.3 : 0.5};
        }
        sky[10].Speed = -0.05; // the mean node always moves back: never said so
        FWheel->SetTransits(sky);
        const QStringList spoken = SpokenPoints(FWheel);
        QCOMPARE(spoken.size(), KNatalPoints.size() + 11);
        // The Lots are still hidden, so the first transit comes straight after the nine natal
        // points, at index 9.
        QCOMPARE(spoken[KNatalPoints.size()], QString("Transiting Sun 1\u00B000' Aries, house 2"));
        QCOMPARE(spoken[KNatalPoints.size() + 4],
                 QString("Transiting Mars 1\u00B000' Leo, retrograde, house 6"));
        QCOMPARE(spoken.back(), QString("Transiting Mean Node 1\u00B000' Aquarius, house 12"));
    }

    void aChartWithoutAscendantHasNeitherAxesNorHousesNorLots() {
        // The chart still carries an Ascendant and Lots. The false alone must keep them, and the
        // houses counted from the Ascendant, out of the wheel.
        FWheel->SetChart(KnownChart(), false);
        const QStringList spoken = SpokenPoints(FWheel);
        QCOMPARE(spoken.size(), 7); // the planets: no angles, and no Lots without them
        QCOMPARE(spoken.front(), QString("Sun 17\u00B022' Libra"));
        for (const QString& point : spoken) {
            QVERIFY2(!point.contains("house"), qPrintable(point));
        }
    }

    void tabEntersTheWheelAndTheArrowsStepThroughItsPoints() {
        FBefore->setFocus(Qt::TabFocusReason);
        QTest::keyClick(FBefore, Qt::Key_Tab);
        QVERIFY(FWheel->hasFocus());
        // Coming in by Tab makes the first point current, so a reader has something to say at
        // once.
        QCOMPARE(FWheel->CurrentPoint(), 0);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(FWheel);
        QCOMPARE(list->focusChild()->text(QAccessible::Name), KNatalPoints[0]);
        // Right and Down both step forward, from point 0 to point 2; Up and Left step back.
        QTest::keyClick(FWheel, Qt::Key_Right);
        QTest::keyClick(FWheel, Qt::Key_Down);
        QCOMPARE(list->focusChild()->text(QAccessible::Name), KNatalPoints[2]);
        QVERIFY(list->focusChild()->state().focused);
        QTest::keyClick(FWheel, Qt::Key_Up);
        QTest::keyClick(FWheel, Qt::Key_Left);
        // One step back from the first point goes round to the last.
        QTest::keyClick(FWheel, Qt::Key_Left);
        QCOMPARE(FWheel->CurrentPoint(), list->childCount() - 1);
        QTest::keyClick(FWheel, Qt::Key_Home);
        QCOMPARE(FWheel->CurrentPoint(), 0);
        QTest::keyClick(FWheel, Qt::Key_End);
        QCOMPARE(FWheel->CurrentPoint(), list->childCount() - 1);
        // Tab leaves the wheel whichever point is current; only the arrows, Home and End move
        // within it.
        QTest::keyClick(FWheel, Qt::Key_Tab);
        QVERIFY(FAfter->hasFocus());
    }

    void aStelliumIsSpreadApartAtEverySize_data() {
        QTest::addColumn<int>("side");
        for (const int side : {300, 450, 800, 1200}) {
            QTest::newRow(qPrintable(QString::number(side) + " pixels")) << side;
        }
    }
    void aStelliumIsSpreadApartAtEverySize() {
        QFETCH(int, side);
        // This wheel is never shown: the layout is worked out from the scene and a rectangle, so
        // resizing is enough to test every size.
        TChartWheel wheel;
        wheel.SetChart(Stellium());
        wheel.resize(side, side);
        const QRectF whole(0, 0, side, side);
        const TWheelLayout layout = LayOutWheel(wheel.Scene(), whole);
        // Glyphs grow with the wheel between two bounds: at 300 pixels from 11 to 15, at 1,200
        // pixels up to 60.
        QVERIFY(layout.GlyphPixels >= 11.0);
        QVERIFY(layout.GlyphPixels <= side * 0.05);
        for (std::size_t a = 0; a < wheel.PointCount(); ++a) {
            QVERIFY2(whole.contains(wheel.PointRect(a)), qPrintable(wheel.PointText(a)));
            for (std::size_t b = a + 1; b < wheel.PointCount(); ++b) {
                const TWheelRing ring = RingOf(wheel.Scene().Points[layout.Placed[a].Point]);
                // Only points on the same ring can crowd each other. The Lots have a close pair of
                // their own in Eros at 63.08° and Nemesis at 65°.
                if (ring != RingOf(wheel.Scene().Points[layout.Placed[b].Point])) {
                    continue;
                }
                // A Lot's mark is four fifths of a planet's glyph.
                const double least = layout.GlyphPixels * (ring == TWheelRing::Lot ? 0.8 : 1.0);
                const QPointF apart = layout.Placed[a].Glyph - layout.Placed[b].Glyph;
                QVERIFY2(std::hypot(apart.x(), apart.y()) >= least,
                         qPrintable(wheel.PointText(a) + " / " + wheel.PointText(b)));
            }
        }
    }

    void theElementsColoursAreReadableInLightAndDarkPalettes() {
        for (const QColor& base : {QColor(Qt::white), QColor(30, 30, 30), QColor(60, 60, 70)}) {
            // The comparison with sign + 1 reaches 12 after Pisces, so ElementColour has to accept
            // one past the last sign.
            for (int32_t sign = 0; sign < 12; ++sign) {
                const QColor colour = ElementColour(sign, base);
                QVERIFY2(ContrastRatio(colour, base) >= ReadableContrast,
                         qPrintable(base.name() + " " + QString::number(sign)));
                // The four elements stay apart from each other.
                QVERIFY(colour != ElementColour(sign + 1, base));
            }
        }
    }

private:
    std::unique_ptr<QWidget> FWindow;
    // The window owns this field, the wheel and the other field as their Qt parent; they must not
    // be deleted here.
    QLineEdit* FBefore = nullptr;
    TChartWheel* FWheel = nullptr;
    QLineEdit* FAfter = nullptr;
};

ORVANEL_TEST_MAIN(TestChartWheel)
#include "test_chart_wheel.moc"
