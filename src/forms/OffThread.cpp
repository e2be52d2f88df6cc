#include "forms/OffThread.h"

#include "desktop/Desktop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

constexpr int TickMs = 20;

} // namespace

void RunOffThread(const std::function<void()>& work, const std::function<void()>& tick) {
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create(work));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer ticks;
    ticks.setInterval(TickMs);
    if (tick) {
        QObject::connect(&ticks, &QTimer::timeout, &loop, tick);
        ticks.start();
    }
    thread->start();
    // The finished signal is queued to this thread: it arrives within the loop.
    loop.exec();
    thread->wait();
}

bool AskWindowThread(const std::function<bool()>& question) {
    bool answer = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), question, Qt::BlockingQueuedConnection,
                              &answer);
    return answer;
}

std::function<bool(int)> AskedOfThisThread(TProgress* progress) {
    return [progress](int done) {
        return progress == nullptr || AskWindowThread([&] { return progress->Step(done); });
    };
}
