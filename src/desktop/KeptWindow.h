#pragma once
// A Tools window's place and size, and its own choices, kept in the tool settings
// (ToolSettings.h) between runs under the window's object name.

#include <QObject>
#include <QString>
#include <functional>

class QHeaderView;
class QWidget;

// A window's place and size as kept. Made before the window is first shown, it puts
// the window where it was kept and at its size, brought back onto a screen where the
// screens have become smaller, and sets placed; where nothing usable was kept placed
// stays false and the window is placed as on a first showing. From then on it keeps
// the window's place and size, and whatever saveChoices writes, each time the window
// hides and when the program ends while it is shown. A member of the window (not its
// child), so that it goes before the window's parts: a window being destroyed hides,
// and its choices are no longer there to be read.
class TKeptWindow : public QObject {
public:
    TKeptWindow(QWidget* window, bool& placed, std::function<void()> saveChoices = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Save();

    QWidget* FWindow;
    std::function<void()> FSaveChoices;
};

// The key of one of window's values: its object name, a slash and name.
QString WindowKey(const QWidget* window, const QString& name);

// A table's column widths kept under key, restored where the table still has as many
// columns and each width is one the header allows; a column that stretches stays so.
void RestoreSectionSizes(QHeaderView& header, const QString& key);
void KeepSectionSizes(const QHeaderView& header, const QString& key);
