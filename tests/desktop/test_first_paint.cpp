// Work put off until a window's first paint: it waits for the window to be painted
// and the event loop to be idle, runs once, and never for a window that went first.

#include "desktop/FirstPaint.h"
#include "support/GuiTest.h"

#include <QEvent>
#include <QWidget>
#include <memory>

namespace {

// Counts the paints a widget receives.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

class TestFirstPaint : public QObject {
    Q_OBJECT
private slots:
    void StepWaitsForThePaintAndRunsOnce() {
        QWidget window;
        window.resize(200, 100);
        TPaintCounter counter;
        window.installEventFilter(&counter);
        int runs = 0;
        int paintsBeforeRun = -1;
        RunAfterFirstPaint(&window, [&] {
            ++runs;
            paintsBeforeRun = counter.Paints;
        });
        RunIdle();
        QCOMPARE(runs, 0);
        window.show();
        QVERIFY(RunIdleUntil([&] { return runs > 0; }));
        QVERIFY(paintsBeforeRun > 0);
        window.hide();
        window.show();
        RunIdle();
        QCOMPARE(runs, 1);
    }

    void StepOfAWindowGoneBeforeItsPaintNeverRuns() {
        int runs = 0;
        auto window = std::make_unique<QWidget>();
        RunAfterFirstPaint(window.get(), [&] { ++runs; });
        window.reset();
        RunIdle();
        QCOMPARE(runs, 0);
    }
};

ORVANEL_TEST_MAIN(TestFirstPaint)
#include "test_first_paint.moc"
