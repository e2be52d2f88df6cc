// The timeline window's drawing and its pictures: peaks, the tenth, plain bars,
// loosing marks and now drawn where they belong, a bar labelled only with a name
// that fits it in bold, and the timeline saved as PNG and SVG.

#include "TimelineTesting.h"

#include <QAccessible>
#include <QImage>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWheelEvent>

class TestTimelinePictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetForTimeline()); }

    void peaksTheTenthPlainBarsLoosingMarksAndNowAreDrawnWhereTheyBelong() {
        // From 2000 the fixed clock's 2024 lies in the first major, Cancer, whose sub
        // periods go on past the bond's loosing.
        QVERIFY(OpenTimelineUnsizedOn(Input(3, TYearType::Valens, 10)));
        TimelineWindow()->resize(1200, 400);
        QTRY_COMPARE(View().width(), TimelineWindow()->centralWidget()->width());
        QTest::keyClick(&View(), Qt::Key_Home);
        for (int step = 0; step < 8; ++step) {
            QTest::keyClick(&View(), Qt::Key_Plus, Qt::ControlModifier);
        }
        const QPalette palette = View().palette();
        struct TCase {
            const char* Kind;
            TBand Band;
            std::function<bool(const TPeriodMarks&)> Test;
            QPalette::ColorRole Fill;
        };
        const std::vector<TCase> cases = {
            {"tenth", TBand::Majors, [](const TPeriodMarks& m) { return m.Tenth; },
             QPalette::Highlight},
            {"plain", TBand::Subs, [](const TPeriodMarks& m) { return !m.Peak && !m.Loosing; },
             QPalette::Button},
        };
        for (const TCase& test : cases) {
            const std::ptrdiff_t bar = FirstBarWhere(test.Band, test.Test);
            QVERIFY2(bar >= 0, test.Kind);
            const TTimelineBar& period =
                View().Bands().Of(test.Band)[static_cast<std::size_t>(bar)];
            View().CentreOn((period.Start + period.End) / 2);
            const QImage image = View().grab().toImage();
            const QRectF rect = View().BarRect(test.Band, static_cast<std::size_t>(bar));
            QVERIFY2(rect.left() >= 0 && rect.right() <= View().width(), test.Kind);
            const QPoint inside(int(rect.left() + rect.width() * 0.15),
                                int(rect.top() + rect.height() * 0.3));
            QCOMPARE(image.pixelColor(inside).rgb(), palette.color(test.Fill).rgb());
        }
        // A loosing of the bond: the heavy line at its bar's start, inside the thin outline
        // of a bar that is no peak.
        const std::ptrdiff_t loosed =
            FirstBarWhere(TBand::Subs, [](const TPeriodMarks& m) { return m.Loosing && !m.Peak; });
        QVERIFY(loosed >= 0);
        View().CentreOn(View().Bands().Subs[static_cast<std::size_t>(loosed)].Start);
        const QImage centred = View().grab().toImage();
        const QRectF loosedBar = View().BarRect(TBand::Subs, static_cast<std::size_t>(loosed));
        const QPoint edge(int(loosedBar.left()) + 1, int(loosedBar.center().y()));
        QCOMPARE(centred.pixelColor(edge).rgb(), palette.color(QPalette::WindowText).rgb());
        // Now: the dashed line at the clock's moment.
        View().CentreOn(JulianDayOfDateTime(FixedNow()));
        const QImage now = View().grab().toImage();
        const int x = int(View().Scale().XOf(JulianDayOfDateTime(FixedNow())));
        QVERIFY(x > 0 && x < View().width());
        int linePixels = 0;
        for (int y = View().AxisHeight(); y < View().height(); ++y) {
            linePixels += now.pixelColor(x, y).rgb() == palette.color(QPalette::Link).rgb() ? 1 : 0;
        }
        QVERIFY2(linePixels > (View().height() - View().AxisHeight()) / 2,
                 qPrintable(QString::number(linePixels)));
    }

    void aBarLabelsOnlyANameThatFitsItInBold() {
        // Between the widths of a long name in the regular and in the bold font, a bar
        // has no room for the name as a peak is labelled: it gets the short one.
        QVERIFY(OpenTimelineUnsizedOn(Input(3, TYearType::Valens, 2)));
        QFont bold = View().font();
        bold.setBold(true);
        const QFontMetricsF regularMetrics(View().font());
        const QFontMetricsF boldMetrics(bold);
        for (int32_t sign = 0; sign < 12; ++sign) {
            const QString name = QString::fromLatin1(FormatSignNames(sign, TSignNameStyle::Long));
            const double regular = regularMetrics.horizontalAdvance(name) + 2 * KBarLabelMargin;
            const double heavy = boldMetrics.horizontalAdvance(name) + 2 * KBarLabelMargin;
            QVERIFY2(heavy > regular, qPrintable(name));
            QCOMPARE(View().LabelFor(sign, heavy), TBarLabel::Long);
            QVERIFY2(View().LabelFor(sign, (regular + heavy) / 2) != TBarLabel::Long,
                     qPrintable(name));
        }
    }

    void savesAPngWithAPeakBarsColourAndAnSvgWithEverySignLabelAsText() {
        QVERIFY(OpenTimelineUnsizedOn(Input(3, TYearType::Valens, 10)));
        QTemporaryDir folder;
        const QString png = folder.filePath("timeline.png");
        FakeDesktop().AnswerSaveDialog(png, 0);
        QVERIFY(TriggerAction(TimelineWindow(), "SaveTimelineAs1"));
        QImage image(png);
        QVERIFY(!image.isNull());
        const qreal ratio = TimelineWindow()->windowHandle()->devicePixelRatio();
        // The view below the title line.
        const int title = TimelineWindow()->TitleHeight();
        QCOMPARE(image.size(), (View().size() + QSize(0, title)) * ratio);
        // The tenth sign from Cancer is Aries, the tenth major.
        const std::ptrdiff_t tenth =
            FirstBarWhere(TBand::Majors, [](const TPeriodMarks& m) { return m.Tenth; });
        QVERIFY(tenth >= 0);
        const QRectF bar = View().BarRect(TBand::Majors, static_cast<std::size_t>(tenth));
        const QPointF inside(bar.left() + bar.width() * 0.15, bar.top() + bar.height() * 0.3);
        QCOMPARE(image.pixelColor(((inside + QPointF(0, title)) * ratio).toPoint()).rgb(),
                 View().palette().color(QPalette::Highlight).rgb());

        // A chosen width: the days shown stay the view's, spread over more pixels.
        const QString wide = folder.filePath("wide.png");
        FakeDesktop().AnswerSaveDialog(wide, 1);
        FakeDesktop().AnswerNumber(2400);
        QVERIFY(TriggerAction(TimelineWindow(), "SaveTimelineAs1"));
        QCOMPARE(FakeDesktop().NumberStart(), View().width());
        const QImage wideImage(wide);
        QCOMPARE(wideImage.size(), QSize(2400, View().height() + title) * ratio);
        const double stretch = 2400.0 / View().width();
        const QPointF wideInside(inside.x() * stretch, inside.y() + title);
        QCOMPARE(wideImage.pixelColor((wideInside * ratio).toPoint()).rgb(),
                 View().palette().color(QPalette::Highlight).rgb());
        // Cancelling the width writes nothing.
        FakeDesktop().AnswerSaveDialog(folder.filePath("cancelled.png"), 1);
        FakeDesktop().AnswerNumber(std::nullopt);
        QVERIFY(TriggerAction(TimelineWindow(), "SaveTimelineAs1"));
        QVERIFY(!QFile::exists(folder.filePath("cancelled.png")));

        const QString svg = folder.filePath("timeline.svg");
        FakeDesktop().AnswerSaveDialog(svg, 2);
        QVERIFY(TriggerAction(TimelineWindow(), "SaveTimelineAs1"));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Each bar's label as the view's font fits it: long, short or none (measured
        // bold, as peaks are labelled).
        QFont bold = View().font();
        bold.setBold(true);
        const QFontMetricsF metrics(bold);
        int labels = 0;
        for (const TBand band : {TBand::Majors, TBand::Subs}) {
            const std::vector<TTimelineBar>& bars = View().Bands().Of(band);
            for (std::size_t n = 0; n < bars.size(); ++n) {
                const int32_t sign =
                    FormZodiac->ListBoxOrvanel->Lines().Entries()[bars[n].Entry].Sign;
                const QString longName =
                    QString::fromLatin1(FormatSignNames(sign, TSignNameStyle::Long));
                const QString shortName =
                    QString::fromLatin1(FormatSignNames(sign, TSignNameStyle::Short));
                const TBarLabel label = ChooseBarLabel(
                    View().BarRect(band, n).width(), metrics.horizontalAdvance(longName),
                    metrics.horizontalAdvance(shortName), KBarLabelMargin);
                if (label != TBarLabel::None) {
                    const QString shown = label == TBarLabel::Long ? longName : shortName;
                    QVERIFY2(text.contains(">" + shown + "<"), qPrintable(shown));
                    ++labels;
                }
            }
        }
        QVERIFY(labels >= 10);
        QVERIFY(FakeDesktop().Messages().isEmpty());

        QCOMPARE(FakeDesktop().SaveDialogOwner(), TimelineWindow());

        // A file that cannot be written is told, and nothing is left behind. With the
        // stay-on-top sub-period window shown, the dialogs go to it, or it would cover
        // them.
        QTest::keyClick(&View(), Qt::Key_Home);
        QTest::keyClick(&View(), Qt::Key_Return);
        QVERIFY(FormLevel3->isVisible());
        const QString unwritable = folder.filePath("missing/timeline.png");
        FakeDesktop().AnswerSaveDialog(unwritable, 0);
        QVERIFY(TriggerAction(TimelineWindow(), "SaveTimelineAs1"));
        QCOMPARE(ModalOwnerFor(FakeDesktop().SaveDialogOwner()), FormLevel3);
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        QCOMPARE(ModalOwnerFor(FakeDesktop().Messages().front().Owner.data()), FormLevel3);
        QVERIFY2(FakeDesktop().LastMessageText().startsWith("Cannot save " + unwritable + ": "),
                 qPrintable(FakeDesktop().LastMessageText()));
        QVERIFY(!QFile::exists(unwritable));
    }
};

ORVANEL_TEST_MAIN(TestTimelinePictures)
#include "test_timeline_pictures.moc"
