#include "desktop/FirstPaint.h"

#include "desktop/Handlers.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

void RunAfterFirstPaint(QWidget* window, std::function<void()> step) {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    auto waiting = std::make_shared<QMetaObject::Connection>();
    // A window is painted as it is first exposed: once the loop is about to wait with
    // the window exposed, its first picture has gone to the screen.
    *waiting = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, window,
                                [window, waiting, step = std::move(step)] {
                                    if (!window->isVisible() || window->windowHandle() == nullptr ||
                                        !window->windowHandle()->isExposed()) {
                                        return;
                                    }
                                    QObject::disconnect(*waiting);
                                    QTimer::singleShot(0, window, [step] { RunHandler(step); });
                                });
}
