#include "desktop/KeptWindow.h"

#include "desktop/ToolSettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QWidget>

namespace {

// The least of a window that must lie on a screen for it to be reached and moved.
constexpr int KReachable = 48;
// The widest column a kept width may give: beyond any screen.
constexpr int KWidestSection = 20000;

bool Reachable(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(frame);
        if (shared.width() >= KReachable && shared.height() >= KReachable) {
            return true;
        }
    }
    return false;
}

// Qt moves a restored window onto the screen it was saved on; where that screen has
// become smaller the window may still lie beyond it, and comes onto the primary one.
void BringOntoScreen(QWidget* window) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr || Reachable(window->frameGeometry())) {
        return;
    }
    const QRect area = primary->availableGeometry();
    window->resize(window->size().boundedTo(area.size()));
    QRect place(QPoint(), window->frameGeometry().size());
    place.moveCenter(area.center());
    window->move(qMax(place.left(), area.left()), qMax(place.top(), area.top()));
}

QString GeometryKey(const QWidget* window) {
    return WindowKey(window, "Geometry");
}

bool RestoreWindowPlace(QWidget* window) {
    const QByteArray kept = ToolSettings().Value(GeometryKey(window)).toByteArray();
    if (kept.isEmpty() || !window->restoreGeometry(kept)) {
        return false;
    }
    BringOntoScreen(window);
    return true;
}

} // namespace

QString WindowKey(const QWidget* window, const QString& name) {
    return window->objectName() + "/" + name;
}

TKeptWindow::TKeptWindow(QWidget* window, bool& placed, std::function<void()> saveChoices)
    : FWindow(window), FSaveChoices(std::move(saveChoices)) {
    placed = RestoreWindowPlace(window);
    window->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (FWindow->isVisible()) {
            Save();
        }
    });
}

bool TKeptWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWindow && event->type() == QEvent::Hide) {
        Save();
    }
    return false;
}

void TKeptWindow::Save() {
    TToolSettings& settings = ToolSettings();
    settings.SetValue(GeometryKey(FWindow), FWindow->saveGeometry());
    if (FSaveChoices) {
        FSaveChoices();
    }
    settings.Sync();
}

void RestoreSectionSizes(QHeaderView& header, const QString& key) {
    const QVariantList widths = ToolSettings().Value(key).toList();
    if (widths.size() != header.count()) {
        return;
    }
    for (int section = 0; section < header.count(); ++section) {
        bool number = false;
        const int width = widths[section].toInt(&number);
        if (number && width >= header.minimumSectionSize() && width <= KWidestSection &&
            header.sectionResizeMode(section) != QHeaderView::Stretch) {
            header.resizeSection(section, width);
        }
    }
}

void KeepSectionSizes(const QHeaderView& header, const QString& key) {
    QVariantList widths;
    for (int section = 0; section < header.count(); ++section) {
        widths.append(header.sectionSize(section));
    }
    ToolSettings().SetValue(key, widths);
}
