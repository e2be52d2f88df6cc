#include "forms/TimelineF.h"

#include "appearance/Fonts.h"
#include "appearance/SvgModule.h"
#include "controls/MenuItems.h"
#include "desktop/Application.h"
#include "desktop/Desktop.h"
#include "desktop/DialogFolders.h"
#include "desktop/Handlers.h"
#include "desktop/SaveFile.h"
#include "desktop/ScreenCentre.h"
#include "exports/ListingSource.h"
#include "forms/ListSaver.h"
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
const QString KPictureFolder = "TimelinePicture";
// Between a picture's title and its edges.
constexpr int KTitleMargin = 4;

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
    KeepWindowState();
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
    ShowKeptZoom();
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
    ShowKeptZoom();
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
        RememberFolder(KPictureFolder, Desktop().GetSaveFileName(this, "Save Timeline As", filters,
                                                                 filterIndex, OfferedPicture()));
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

QString TFormTimeline::OfferedPicture() const {
    const QString name = QString::fromStdString(FContext.ListingSource().Name).trimmed();
    return FreeFileName(DialogFolder(KPictureFolder), SafeFileName(name + " timeline", "timeline"),
                        ".png");
}

int TFormTimeline::TitleHeight() const {
    return TimelineView->fontMetrics().height() + 2 * KTitleMargin;
}

void TFormTimeline::PaintPicture(QPainter& painter, const QSize& size) const {
    const QRect title(0, 0, size.width(), TitleHeight());
    const QPalette colours = TimelineView->palette();
    painter.fillRect(title, colours.color(QPalette::Window));
    painter.setFont(TimelineView->font());
    painter.setPen(colours.color(QPalette::WindowText));
    const QString text = TimelineView->fontMetrics().elidedText(
        QString::fromStdString(SourceTitle(FContext.ListingSource())), Qt::ElideRight,
        size.width() - 2 * KTitleMargin);
    painter.drawText(title.adjusted(KTitleMargin, 0, -KTitleMargin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.translate(0, title.height());
    TimelinePane->RenderPicture(painter, QSize(size.width(), size.height() - title.height()));
}

void TFormTimeline::SavePng(const QString& path, int width) const {
    const QSize logical(width > 0 ? width : TimelineView->width(),
                        TimelineView->height() + TitleHeight());
    const qreal ratio = windowHandle() != nullptr ? windowHandle()->devicePixelRatio() : 1.0;
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        PaintPicture(painter, logical);
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image.save(&bytes, "PNG");
    SaveFileAtomically(path, bytes.data());
}

void TFormTimeline::SaveSvg(const QString& path) const {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    const QSize size = TimelineView->size() + QSize(0, TitleHeight());
    SvgModule().Write(bytes, size, windowTitle(),
                      [this, size](QPainter& painter) { PaintPicture(painter, size); });
    SaveFileAtomically(path, bytes.data());
}
