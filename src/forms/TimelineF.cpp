#include "forms/TimelineF.h"

#include "appearance/Fonts.h"
#include "appearance/SvgModule.h"
#include "controls/MenuItems.h"
#include "desktop/Application.h"
#include "desktop/Desktop.h"
#include "desktop/Handlers.h"
#include "desktop/SaveFile.h"
#include "desktop/ScreenCentre.h"
#include "forms/ToolContext.h"
#include "listing/Marks.h"
#include "listviews/ListingModel.h"
#include "rtl/Clock.h"
#include "rtl/Errors.h"
#include "timeline/TimelineAccessible.h"
#include "timeline/TimelinePane.h"
#include "timeline/TimelineView.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

namespace {

const QString KPngFilter = "PNG image (*.png)";
const QString KWidePngFilter = "PNG image of a chosen width (*.png)";
// The widest image a chosen width may ask for.
constexpr int KMaxImageWidth = 20000;
const QString KSvgFilter = "SVG drawing (*.svg)";

} // namespace

TFormTimeline::TFormTimeline(TToolContext& context) : FContext(context) {
    setObjectName("FormTimeline");
    setWindowTitle("Timeline");
    // The program's window font, grown with a larger desktop font.
    setFont(PixelFont("MS Sans Serif", 11));
    InstallTimelineInterface();
    TimelinePane = new TTimelinePane(this);
    TimelineView = TimelinePane->View();
    TimelineView->setObjectName("TimelineView");
    TimelineView->setAccessibleName("Timeline");
    setCentralWidget(TimelinePane);
    LabelTimelineStatus = new QLabel(statusBar());
    LabelTimelineStatus->setObjectName("LabelTimelineStatus");
    // A long description is cut off at the window's edge rather than widening it.
    LabelTimelineStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(LabelTimelineStatus, 1);
    CreateMenu();
    // Wider than the main window, for the time axis, within the screen.
    const QFontMetrics metrics = fontMetrics();
    const QWidget* host = FContext.HostWindow();
    const QRect screen = host->screen()->availableGeometry();
    resize(qMin(qMax(host->width() * 3 / 2, 100 * metrics.averageCharWidth()),
                screen.width() * 9 / 10),
           22 * metrics.height());
    connect(TimelineView, &TTimelineView::SelectionChanged, this, [this] { ShowSelection(); });
    connect(TimelineView, &TTimelineView::Activated, this, [this](std::size_t entry) {
        RunHandler([this, entry] { TimelineViewActivated(entry); });
    });
    connect(TimelineView, &TTimelineView::LineClicked, this, [this](std::size_t entry) {
        RunHandler([this, entry] { TimelineViewLineClicked(entry); });
    });
    const TListingModel& lines = FContext.Listing();
    connect(&lines, &TListingModel::modelReset, this, [this] { Refresh(); });
    // A listing's entries are marked right after they are appended: the marks, the
    // listing's end with them, tell that a listing is complete (and now moves on).
    connect(&lines, &TListingModel::dataChanged, this, [this] { Refresh(); });
    Refresh();
}

void TFormTimeline::CreateMenu() {
    Timeline2 = AddMenu(menuBar(), "Timeline2", "&Timeline");
    SaveTimelineAs1 = AddMenuItem(Timeline2, "SaveTimelineAs1", "Save Timeline &As ...");
    // Spelled out: desktops without a theme have no standard Save As key.
    SaveTimelineAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    AddMenuItem(Timeline2, "N1", "-");
    Close1 = AddMenuItem(Timeline2, "Close1", "&Close");
    Close1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    ConnectMenuItem(SaveTimelineAs1, [this] { SaveTimelineAs1Click(); });
    ConnectMenuItem(Close1, [this] { close(); });
}

void TFormTimeline::ShowForm() {
    ShowOverOnce(this, FContext.HostWindow(), FPlaced);
    TimelineView->setFocus(Qt::OtherFocusReason);
}

void TFormTimeline::Refresh() {
    const TListingModel& lines = FContext.Listing();
    if (lines.Entries().empty()) {
        TimelineView->Clear();
        SaveTimelineAs1->setEnabled(false);
        return;
    }
    const TListingSettings settings = FContext.ListingSettings();
    TimelineView->SetListing(lines, lines.ListingEnd(), settings.Marks, settings.Style,
                             settings.YearType);
    SaveTimelineAs1->setEnabled(true);
}

void TFormTimeline::ShowSelection() {
    LabelTimelineStatus->setText(TimelineView->Description(TimelineView->SelectedHit()));
}

void TFormTimeline::TimelineViewLineClicked(std::size_t entry) {
    FContext.ShowListingLine(static_cast<int32_t>(entry) + KHeaderLineCount);
    // The time lords' moment follows the bar's start.
    const auto& entries = FContext.Listing().Entries();
    if (entry < entries.size()) {
        FContext.ListingMomentChosen(entries[entry].JulianDay);
    }
}

void TFormTimeline::TimelineViewActivated(std::size_t entry) {
    FContext.ListSubPeriodsOfLine(static_cast<int32_t>(entry) + KHeaderLineCount);
}

void TFormTimeline::SaveTimelineAs1Click() {
    const QStringList filters = {KPngFilter, KWidePngFilter, KSvgFilter};
    int filterIndex = 0;
    const QString path =
        Desktop().GetSaveFileName(this, "Save Timeline As", filters, filterIndex, "timeline.png");
    if (path.isEmpty()) {
        return;
    }
    const QString filter = filters.value(filterIndex);
    int width = TimelineView->width();
    if (filter == KWidePngFilter &&
        !Desktop().AskNumber(this, "Save Timeline As", "Width in pixels:", width,
                             TimelineView->minimumWidth(), KMaxImageWidth)) {
        return;
    }
    const bool svg = filter == KSvgFilter || QFileInfo(path).suffix().toLower() == "svg";
    try {
        svg ? SaveSvg(path) : SavePng(path, width);
    } catch (const EFileError& failure) {
        // The error box of a failed save, over this window rather than the main one.
        Application->ShowErrorMessage(QString::fromStdString(failure.Message()), this);
    }
}

void TFormTimeline::SavePng(const QString& path, int width) const {
    const QSize logical(width > 0 ? width : TimelineView->width(), TimelineView->height());
    const qreal ratio = windowHandle() != nullptr ? windowHandle()->devicePixelRatio() : 1.0;
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        TimelinePane->RenderPicture(painter, logical);
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image.save(&bytes, "PNG");
    SaveFileAtomically(path, bytes.data());
}

void TFormTimeline::SaveSvg(const QString& path) const {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    SvgModule().Write(bytes, TimelineView->size(), windowTitle(), [this](QPainter& painter) {
        TimelinePane->RenderPicture(painter, TimelineView->size());
    });
    SaveFileAtomically(path, bytes.data());
}
