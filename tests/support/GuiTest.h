#pragma once
// Running a Qt Test object under the program's application object.
//
//   class TestThing : public QObject { Q_OBJECT private slots: ... };
//   ORVANEL_TEST_MAIN(TestThing)
//   #include "test_thing.moc"
//
// ORVANEL_TEST_MAIN replaces QTEST_MAIN: it forces the offscreen platform, builds
// one TApplication for the whole executable (title, forms and help file are the
// test's to set) with the help viewer installed as start-up installs it, with the
// user's configuration folder (XDG_CONFIG_HOME) a new temporary one, installs
// a TFakeDesktop (FakeDesktop()) for every dialog and runs a watchdog: a real
// modal dialog that opens anyway fails the running test and is closed at once
// instead of hanging it.

#include "support/FakeDesktop.h"

#include <QObject>
#include <QTimer>
#include <QtTest>
#include <functional>

// The fake desktop installed by ORVANEL_TEST_MAIN.
TFakeDesktop& FakeDesktop();

// Fails the running test on any real modal dialog and closes that dialog.
class TModalWatchdog : public QObject {
    Q_OBJECT
public:
    explicit TModalWatchdog(int intervalMs = 50);

private:
    void Check();
};

// Runs a real event loop for ms milliseconds. Unlike QTest::qWait (which never
// lets the loop wait), the loop blocks between events, so the application's idle
// step (the hint update from the pointer) runs.
void RunIdle(int ms = 50);
// Runs idle loops until condition holds or timeoutMs passes; returns condition().
bool RunIdleUntil(const std::function<bool()>& condition, int timeoutMs = 2000);

// Ends a message loop that would otherwise never return (exit code 1), and says so.
class TFailsafe {
public:
    explicit TFailsafe(int ms = 5000);
    bool Fired() const { return FFired; }

private:
    QTimer FTimer;
    bool FFired = false;
};

// Builds the test environment around runTests(argc, argv) and returns its result.
int RunGuiTests(int& argc, char** argv, const std::function<int(int, char**)>& runTests);

#define ORVANEL_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char** argv) {                                                              \
        QTest::Internal::callInitMain<TestObject>();                                               \
        return RunGuiTests(argc, argv, [](int count, char** values) {                              \
            TestObject test;                                                                       \
            QTEST_SET_MAIN_SOURCE_PATH                                                             \
            return QTest::qExec(&test, count, values);                                             \
        });                                                                                        \
    }
