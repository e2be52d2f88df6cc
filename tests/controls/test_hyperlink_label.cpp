// The link label: its look, the rules between its caption and its target, and
// the click that hands the target to the desktop.

#include "controls/HyperlinkLabel.h"
#include "support/GuiTest.h"

#include <QSignalSpy>

namespace {

// Runs steps of the form "url:<target>" or "caption:<text>" on label.
void RunSteps(THyperlinkLabel& label, const QStringList& steps) {
    // The order of the steps matters, since what SetURL does to the caption depends on the caption
    // and target already stored.
    for (const QString& step : steps) {
        const QString value = step.section(':', 1);
        if (step.startsWith("url:")) {
            label.SetURL(value);
        } else {
            label.SetCaption(value);
        }
    }
}

} // namespace

// Each test builds its own label. What the tests share is the fake desktop, which records the
// targets that a click hands over.
class TestHyperlinkLabel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so a target opened by one
    // test is not counted in the next.
    void init() { FakeDesktop().Reset(); }

    void NewLabelLooksLikeALink() {
        THyperlinkLabel label;
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(label.font().underline());
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label.URL(), QString());
        QCOMPARE(label.Caption(), QString());
    }

    void CaptionAndTargetRules_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("url");
        const QString a = "https://a.example/";
        const QString b = "mailto:b@example.org";
        // A row holds the steps, then the caption and the target expected after the last step.
        // Here SetURL finds an empty caption and fills it with the target.
        QTest::newRow("empty caption shows the target") << QStringList{"url:" + a} << a << a;
        // The first step makes the caption equal to a. The second finds the caption equal to the
        // stored target, takes it as not set separately, and replaces both with b.
        QTest::newRow("caption showing the old target follows the new one")
            << QStringList{"url:" + a, "url:" + b} << b << b;
        // "Web site" differs from the stored target a, so the last step replaces the target alone.
        QTest::newRow("a caption of its own stays")
            << QStringList{"url:" + a, "caption:Web site", "url:" + b} << "Web site" << b;
        QTest::newRow("designed order: target, then caption")
            << QStringList{"url:" + b, "caption:b@example.org"} << "b@example.org" << b;
        QTest::newRow("an equal target changes nothing")
            << QStringList{"url:" + a, "caption:Web site", "url:" + a} << "Web site" << a;
        QTest::newRow("emptying the caption shows the target")
            << QStringList{"url:" + a, "caption:Web site", "caption:"} << a << a;
        QTest::newRow("without a target the caption can be empty")
            << QStringList{"caption:Web site", "caption:"} << ""
            << "";
        // What counts is equal text, not where it came from: the caption was set by hand before
        // there was a target, yet it equals a when b arrives and so is replaced.
        QTest::newRow("a caption typed like the target follows it later")
            << QStringList{"caption:" + a, "url:" + a, "url:" + b} << b << b;
        // The caption changes while the old target is stored, and an empty caption
        // shows the stored target.
        QTest::newRow("emptying the target leaves the old one on show")
            << QStringList{"url:" + a, "url:"} << a << "";
    }
    void CaptionAndTargetRules() {
        QFETCH(QStringList, steps);
        QFETCH(QString, caption);
        QFETCH(QString, url);
        // A new label for each row, so the steps start from an empty caption and an empty target.
        THyperlinkLabel label;
        RunSteps(label, steps);
        QCOMPARE(label.Caption(), caption);
        QCOMPARE(label.URL(), url);
    }

    void LabelTakesTheWidthOfItsCaption() {
        THyperlinkLabel label;
        label.SetCaption("short");
        const int shortWidth = label.width();
        label.SetCaption("a considerably longer caption");
        QVERIFY(label.width() > shortWidth);
        // The label has no layout and is not shown, so it must have resized itself when the
        // caption was set.
        QCOMPARE(label.size(), label.sizeHint());
    }

    void ClickOpensTheTargetThenRaisesClick() {
        THyperlinkLabel label;
        label.SetURL("https://a.example/");
        label.SetCaption("Web site");
        label.show();
        QStringList openedAtClick;
        // Copies the opened targets at the moment Click is raised. Label and test live in one
        // thread, so the lambda runs inside the emit; if Click came before the opening, the copy
        // would be empty.
        connect(&label, &THyperlinkLabel::Click, this,
                [&openedAtClick] { openedAtClick = FakeDesktop().OpenedUrls(); });
        // Counts the signals separately, because the lambda would leave the same list behind after
        // two clicks as after one.
        QSignalSpy clicks(&label, &THyperlinkLabel::Click);

        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(FakeDesktop().OpenedUrls(), QStringList{"https://a.example/"});
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(openedAtClick, QStringList{"https://a.example/"});
    }

    void OtherButtonsDoNotOpen() {
        THyperlinkLabel label;
        label.SetURL("https://a.example/");
        label.show();
        // Connected before the clicks, since a spy records only signals raised after its
        // construction.
        QSignalSpy clicks(&label, &THyperlinkLabel::Click);
        QTest::mouseClick(&label, Qt::RightButton);
        QTest::mouseClick(&label, Qt::MiddleButton);
        QVERIFY(FakeDesktop().OpenedUrls().isEmpty());
        QCOMPARE(clicks.count(), 0);
    }
};

ORVANEL_TEST_MAIN(TestHyperlinkLabel)
#include "test_hyperlink_label.moc"
