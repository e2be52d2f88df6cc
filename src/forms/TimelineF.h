#pragma once
// The timeline window: the main window's listing drawn to scale (TimelineView), with
// its own menu ("Save Timeline &As ...", "&Close") and a status line that tells of the
// selected period: its line, its end and its marks.
//
// Made with its context when "&Timeline ..." first opens it and from then on only
// hidden and shown. It follows the context's listing: a new listing or a relisting
// shows at the widest zoom, a cleared list empties it; only the first listing it shows
// in a run shows as many days as the window last showed, its place and size as they were. A
// double-click or Enter on a period lists its level 3 and 4 periods as the main list's double-click
// on its line does. Saving writes PNG (at the window's size or a chosen width, at the screen's
// pixel ratio) or SVG (text as text) as a listing is saved (SaveFileAtomically); a file
// that cannot be written is told in the error box, in the same words.

#include "desktop/KeptWindow.h"

#include <QMainWindow>
#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class TTimelinePane;
class TTimelineView;
class TToolContext;

class TFormTimeline : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormTimeline(TToolContext& context);

    // Shows the window, over the main window the first time, and brings it to the front.
    void ShowForm();
    // Takes the context's current listing.
    void Refresh();
    void SaveTimelineAs1Click();
    void TimelineViewActivated(std::size_t entry);
    // Selects the clicked period's line in the main list and scrolls to it.
    void TimelineViewLineClicked(std::size_t entry);

    // The picture's file the save dialog offers: after the listing's name, in the
    // documents folder, numbered where it exists.
    QString OfferedPicture() const;
    // The height of a saved picture's title line: what the listing was computed from,
    // above the timeline.
    int TitleHeight() const;
    // Writes the timeline under its title line, with its band labels, legend and axis,
    // to path: PNG at width pixels (the view's width when 0; the height is the view's
    // and the title's; the days shown are the view's) or SVG, whole or not at all.
    // Throws EFileError ("Cannot save <file>: <reason>.", as saving a listing does)
    // for the error box.
    void SavePng(const QString& path, int width = 0) const;
    void SaveSvg(const QString& path) const;

    QMenu* Timeline2 = nullptr;
    QAction* SaveTimelineAs1 = nullptr;
    QAction* Close1 = nullptr;
    TTimelinePane* TimelinePane = nullptr; // the view with its band labels and legend
    TTimelineView* TimelineView = nullptr;
    QLabel* LabelTimelineStatus = nullptr;

private:
    void CreateMenu();
    // The place, size and zoom of the last run (TimelineFKept.cpp), and their keeping
    // for the next; the zoom is shown once the window shows a listing.
    void KeepWindowState();
    void ShowKeptZoom();
    void ShowSelection();
    // Paints the title line and the timeline below it over size (the picture's).
    void PaintPicture(QPainter& painter, const QSize& size) const;

    TToolContext& FContext;
    bool FPlaced = false;
    // The days across the view of the last run, until shown; 0 when none.
    double FKeptDaysShown = 0.0;
    std::unique_ptr<TKeptWindow> FKeptWindow;
};
