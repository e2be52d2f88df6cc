#include "desktop/KeptWindow.h"

#include "desktop/ToolSettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QWidget>

namespace {

// The widest column a kept width may give: beyond any screen.
constexpr int KWidestSection = 20000;

// The least of a window's title bar that must lie on a screen for it to be moved.
constexpr int KReachable = 48;

bool TitleBarReachable(const QRect& frame) {
    const QRect titleBar(frame.left(), frame.top(), frame.width(), KReachable);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        if (frame.top() >= area.top() && area.intersected(titleBar).width() >= KReachable) {
            return true;
        }
    }
    return false;
}

// Qt moves a restored window onto a screen, yet where the screens have become smaller
// its title bar may still lie beyond the edge, or above it: the window then comes
// onto the primary screen, its title bar and left edge first.
void BringOntoScreen(QWidget* window) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect place = window->frameGeometry();
    if (primary == nullptr || TitleBarReachable(place)) {
        return;
    }
    const QRect area = primary->availableGeometry();
    window->move(qBound(area.left(), place.left(), qMax(area.left(), area.right() - place.width())),
                 qBound(area.top(), place.top(), qMax(area.top(), area.bottom() - place.height())));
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
