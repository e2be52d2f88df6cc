// What the timeline tells a first-time viewer: a legend that names every mark as the
// marks column names it, with the column's glyph and a sample bar; a label at the
// left of every band shown; an axis whose ticks follow the zoom from years down to
// hours in the listing's date style; sign labels that never outgrow their bars at any
// zoom in any band; and pictures that keep legend, band labels and axis.

#include "TimelineTesting.h"

#include "listing/EntryDate.h"
#include "timeline/TimelineLegend.h"

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <map>
#include <set>

namespace {

// The marks the legend names, in its order, as the marks column names them.
QStringList MarkNames() {
    // MarksText turns each set of flags into its wording, so the expected names come from the
    // marks column's own source and a reworded mark needs no change here. The second set raises
    // the first two flags together, the others one flag each.
    QStringList names;
    for (const TPeriodMarks& marks :
         {TPeriodMarks{true, false, false, false}, TPeriodMarks{true, true, false, false},
          TPeriodMarks{false, false, true, false}, TPeriodMarks{false, false, false, true}}) {
        names << QString::fromStdString(MarksText(marks));
    }
    return names;
}

// The names of the direct children, in child order. A widget without an accessible interface gives
// an empty list, so a comparison with the expected names fails instead of dereferencing null.
QStringList AccessibleChildNames(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QStringList names;
    for (int n = 0; face != nullptr && n < face->childCount(); ++n) {
        names << face->child(n)->text(QAccessible::Name);
    }
    return names;
}

// Whether a screen reader walking down from face meets an element named name.
bool ReachedInTree(QAccessibleInterface* face, const QString& name, int depth = 0) {
    // Depth first, the element before its children, and the name has to match exactly. The limits
    // keep the walk finite: nine levels counting the start (depth 0 to 8), and the first 64
    // children of each element, so a target beyond either counts as not reached.
    if (face == nullptr || depth > 8) {
        return false;
    }
    if (face->text(QAccessible::Name) == name) {
        return true;
    }
    for (int n = 0; n < face->childCount() && n < 64; ++n) {
        if (ReachedInTree(face->child(n), name, depth + 1)) {
            return true;
        }
    }
    return false;
}

// A higher rank is a coarser unit: Months 2, Days 1, and 0 for the rest, which is where Hours
// falls. The zoom test compares these ranks between steps.
int TickUnitRank(TTickUnit unit) {
    return unit == TTickUnit::Months ? 2 : unit == TTickUnit::Days ? 1 : 0;
}

} // namespace

class TestTimelineLegend : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetForTimeline()); }

    void theLegendNamesEachMarkAsTheMarksColumnDoesAndTheSignPeaksCountFrom() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 6)));
        auto* legend = TimelineWindow()->findChild<TTimelineLegend*>("LegendTimeline");
        QVERIFY(legend != nullptr);
        QVERIFY(legend->isVisible());
        // Along the foot, below the last band, across the width.
        QCOMPARE(legend->geometry().bottom(), View().height() - 1);
        QCOMPARE(legend->width(), View().width());
        QVERIFY(legend->geometry().top() >= View().BandRect(TBand::Subs).bottom() - 1);

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(legend);
        QCOMPARE(face->text(QAccessible::Name), QString("Legend"));
        const QStringList names = AccessibleChildNames(legend);
        QCOMPARE(names.mid(1), MarkNames());
        QVERIFY2(names.front().contains("Cancer"), qPrintable(names.front()));
        for (int n = 1; n < face->childCount(); ++n) {
            QCOMPARE(face->child(n)->role(), QAccessible::StaticText);
            QVERIFY(!face->child(n)->text(QAccessible::Description).isEmpty());
        }
        // Another start sign: the peaks count from it.
        EnterListingInput(Input(7, TYearType::Valens, 6));
        FormZodiac->BtnClearListClick();
        QTest::mouseClick(FormZodiac->BtnCalculateOrvanel, Qt::LeftButton);
        QVERIFY2(legend->Caption()->text().contains("Scorpio"),
                 qPrintable(legend->Caption()->text()));

        // Each sample is drawn as the timeline draws that mark: the tenth's fill is a
        // tenth bar's fill, and the now sample carries the now line's colour.
        const QImage drawn = legend->grab().toImage();
        const auto* tenth = legend->findChild<QLabel*>("LegendTenth");
        const QPoint inTenth = tenth->geometry().topLeft() + QPoint(6, tenth->height() / 3);
        QCOMPARE(drawn.pixelColor(inTenth).rgb(),
                 View().palette().color(QPalette::Highlight).rgb());
        const auto* now = legend->findChild<QLabel*>("LegendNow");
        bool nowLine = false;
        for (int x = now->x(); x < now->x() + now->contentsMargins().left(); ++x) {
            nowLine = nowLine || drawn.pixelColor(x, now->y() + now->height() / 2).rgb() ==
                                     View().palette().color(QPalette::Link).rgb();
        }
        QVERIFY(nowLine);
    }

    void everyBandShownIsLabelledAtItsLeftForEyesAndScreenReaders() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 6)));
        std::set<int32_t> deepestSeen;
        ForEachZoomStep([&](int step) {
            const int32_t deepest = View().DeepestLevel();
            deepestSeen.insert(deepest);
            for (int32_t level = 1; level <= 4; ++level) {
                QLabel* label =
                    TimelineWindow()->findChild<QLabel*>("LabelBandL" + QString::number(level));
                QVERIFY(label != nullptr);
                QCOMPARE(label->isVisible(), level <= deepest);
                if (level > deepest) {
                    continue;
                }
                const QRectF band = View().LevelRect(level);
                QVERIFY2(band.left() == label->x() &&
                             band.contains(QRectF(label->geometry()).center()),
                         qPrintable(QString("step %1 L%2").arg(step).arg(level)));
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
                QCOMPARE(face->text(QAccessible::Name), "L" + QString::number(level));
                QVERIFY(face->text(QAccessible::Description).startsWith("Level "));
            }
        });
        QCOMPARE(deepestSeen, (std::set<int32_t>{2, 3, 4}));
        // Reached from the window as a screen reader goes, beside the view's bars.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(TimelineWindow());
        for (const char* name : {"L1", "L2", "L3", "L4", "Legend", "peak"}) {
            QVERIFY2(ReachedInTree(window, name), qPrintable(name));
        }
        QTest::mouseClick(FormZodiac->BtnClearList, Qt::LeftButton);
        QVERIFY(!TimelineWindow()->findChild<QLabel*>("LabelBandL1")->isVisible());
    }

    void signLabelsNeverOutgrowTheirBarsAtAnyZoomInAnyBand() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 6)));
        // Selected and zoomed around, so the deep bands begin at a period's start.
        QTest::keyClick(&View(), Qt::Key_Right);
        std::map<int32_t, int> labelled;
        const int steps = ForEachZoomStep([&](int step) {
            for (const TTimelineRecord::TLabel& label : RecordedFrame().Labels) {
                const double width = QFontMetricsF(label.Font).horizontalAdvance(label.Text);
                QVERIFY2(width <= label.Bar.width() + 1e-9,
                         qPrintable(QString("step %1 L%2 %3: %4 > %5")
                                        .arg(step)
                                        .arg(label.Level)
                                        .arg(label.Text)
                                        .arg(width)
                                        .arg(label.Bar.width())));
                QVERIFY(label.Bar.left() >= TimelineWindow()->TimelinePane->BandLabel(1)->width());
                ++labelled[label.Level];
            }
        });
        QVERIFY(steps > 30);
        for (int32_t level = 1; level <= 4; ++level) {
            QVERIFY2(labelled[level] > 10, qPrintable(QString::number(level)));
        }
    }

    void axisTicksFollowTheZoomDownToHoursInTheListingsDateStyle() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 6)));
        QTest::keyClick(&View(), Qt::Key_Right);
        std::set<TTickUnit> units;
        int lastRank = 2;
        int lastCount = 1 << 30;
        ForEachZoomStep([&](int step) {
            const TTimelineRecord record = RecordedFrame();
            const int rank = TickUnitRank(record.Step.Unit);
            // Zooming in never coarsens the step.
            QVERIFY(rank < lastRank || (rank == lastRank && record.Step.Count <= lastCount));
            lastRank = rank;
            lastCount = record.Step.Count;
            units.insert(record.Step.Unit);
            double lastRight = -1.0;
            int texts = 0;
            TDate converter;
            for (const TTimelineRecord::TTick& tick : record.Ticks) {
                if (tick.Text.isEmpty()) {
                    continue;
                }
                ++texts;
                QVERIFY(tick.TextRect.left() > lastRight);
                QVERIFY(tick.TextRect.right() <= View().width());
                lastRight = tick.TextRect.right();
                QCOMPARE(tick.TextRect.left() - 2, View().Scale().XOf(tick.JulianDay));
                const TCalendarDate date = CalendarDateOf(tick.JulianDay, converter);
                if (record.Step.Unit != TTickUnit::Months && date.Day == std::trunc(date.Day)) {
                    // A day's first tick: its date as the listing writes dates.
                    QCOMPARE(tick.Text,
                             QString::fromStdString(FormatDateStyle(date, TDateStyle::American)));
                }
            }
            QVERIFY2(texts >= 2, qPrintable(QString("step %1").arg(step)));
        });
        QCOMPARE(units,
                 (std::set<TTickUnit>{TTickUnit::Hours, TTickUnit::Days, TTickUnit::Months}));
        QCOMPARE(RecordedFrame().Step.Unit, TTickUnit::Hours);
        // European dates: the deepest ticks write the day first, and the times stay.
        FormZodiac->RGDateStyle->Item(0)->click();
        const TTimelineRecord european = RecordedFrame();
        TDate converter;
        bool dated = false;
        QString firstText;
        for (const TTimelineRecord::TTick& tick : european.Ticks) {
            if (firstText.isEmpty() && !tick.Text.isEmpty()) {
                // The first tick carries its day, and so its year, before its time.
                firstText = tick.Text;
                const QString day = QString::fromStdString(FormatDateStyle(
                    CalendarDateOf(tick.JulianDay, converter), TDateStyle::European));
                QVERIFY2(tick.Text == day || tick.Text.startsWith(day + ", "),
                         qPrintable(tick.Text));
                continue;
            }
            if (!tick.Text.isEmpty() && tick.Text.contains('/')) {
                QCOMPARE(tick.Text,
                         QString::fromStdString(FormatDateStyle(
                             CalendarDateOf(tick.JulianDay, converter), TDateStyle::European)));
                dated = true;
            }
        }
        QVERIFY(dated);
    }

    void picturesKeepTheLegendTheBandLabelsAndTheAxis() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 6)));
        QTest::keyClick(&View(), Qt::Key_Right);
        while (View().DeepestLevel() < 3) {
            QTest::keyClick(&View(), Qt::Key_Plus, Qt::ControlModifier);
        }
        QTemporaryDir folder;
        const QString png = folder.filePath("timeline.png");
        FakeDesktop().AnswerSaveDialog(png, 0);
        QVERIFY(TriggerAction(TimelineWindow(), "SaveTimelineAs1"));
        const QImage image(png);
        QVERIFY(!image.isNull());
        const qreal ratio = TimelineWindow()->windowHandle()->devicePixelRatio();
        // The legend and each band label as they show in the window, pixel for pixel,
        // below the picture's title line.
        const QPoint below(0, TimelineWindow()->TitleHeight());
        const auto* legend = TimelineWindow()->findChild<QWidget*>("LegendTimeline");
        std::vector<QWidget*> parts = {TimelineWindow()->findChild<QWidget*>("LegendTimeline")};
        for (int32_t level = 1; level <= 3; ++level) {
            parts.push_back(TimelineWindow()->TimelinePane->BandLabel(level));
        }
        for (QWidget* part : parts) {
            const QImage shown = part->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect where((part->pos() + below) * ratio, part->size() * ratio);
            QCOMPARE(image.copy(where).convertToFormat(QImage::Format_RGB32), shown);
        }
        QVERIFY(legend != nullptr);

        const QString svg = folder.filePath("timeline.svg");
        FakeDesktop().AnswerSaveDialog(svg, 2);
        QVERIFY(TriggerAction(TimelineWindow(), "SaveTimelineAs1"));
        QVERIFY(QSvgRenderer(svg).isValid());
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QStringList expected = {"L1", "L2", "L3"};
        expected << MarkNames();
        for (const TTimelineRecord::TTick& tick : RecordedFrame().Ticks) {
            if (!tick.Text.isEmpty()) {
                expected << tick.Text;
            }
        }
        QVERIFY(expected.size() > 9);
        for (const QString& part : expected) {
            QVERIFY2(text.contains(">" + part + "<"), qPrintable(part));
        }
        QVERIFY(!text.contains(">L4<"));
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output is included after it.
ORVANEL_TEST_MAIN(TestTimelineLegend)
#include "test_timeline_legend.moc"
