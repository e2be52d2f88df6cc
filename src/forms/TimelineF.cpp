#include "forms/TimelineF.h"

#include "controls/MenuItems.h"
#include "desktop/Desktop.h"
#include "desktop/Fonts.h"
#include "desktop/Handlers.h"
#include "desktop/ScreenCentre.h"
#include "desktop/SvgModule.h"
#include "forms/Level3F.h"
#include "forms/ZodiacF.h"
#include "listing/Marks.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"
#include "rtl/Clock.h"
#include "timeline/TimelineAccessible.h"
#include "timeline/TimelineView.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <stdexcept>

TFormTimeline* FormTimeline = nullptr;

namespace {

const QString KPngFilter = "PNG image (*.png)";
const QString KWidePngFilter = "PNG image of a chosen width (*.png)";
// The widest image a chosen width may ask for.
constexpr int KMaxImageWidth = 20000;
const QString KSvgFilter = "SVG drawing (*.svg)";

[[noreturn]] void FailWriting(const QSaveFile& file) {
    throw std::runtime_error(
        ("Cannot write " + file.fileName() + ": " + file.errorString()).toStdString());
}

void Commit(QSaveFile& file) {
    if (!file.commit()) {
        FailWriting(file);
    }
}

} // namespace

TFormTimeline::TFormTimeline() {
    setObjectName("FormTimeline");
    setWindowTitle("Timeline");
    // The program's window font, grown with a larger desktop font.
    setFont(PixelFont("MS Sans Serif", 11));
    InstallTimelineInterface();
    TimelineView = new TTimelineView(this);
    TimelineView->setObjectName("TimelineView");
    TimelineView->setAccessibleName("Timeline");
    setCentralWidget(TimelineView);
    LabelTimelineStatus = new QLabel(statusBar());
    LabelTimelineStatus->setObjectName("LabelTimelineStatus");
    statusBar()->addWidget(LabelTimelineStatus, 1);
    CreateMenu();
    // Wider than the main window, for the time axis, within the screen.
    const QFontMetrics metrics = fontMetrics();
    const QRect screen = FormZodiac->screen()->availableGeometry();
    resize(qMin(qMax(FormZodiac->width() * 3 / 2, 100 * metrics.averageCharWidth()),
                screen.width() * 9 / 10),
           18 * metrics.height());
    connect(TimelineView, &TTimelineView::SelectionChanged, this, [this] { ShowSelection(); });
    connect(TimelineView, &TTimelineView::Activated, this, [this](std::size_t entry) {
        RunHandler([this, entry] { TimelineViewActivated(entry); });
    });
    const TListingModel& lines = FormZodiac->ListBoxOrvanel->Lines();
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
    ShowOverOnce(this, FormZodiac, FPlaced);
    TimelineView->setFocus(Qt::OtherFocusReason);
}

void TFormTimeline::Refresh() {
    const TListingModel& lines = FormZodiac->ListBoxOrvanel->Lines();
    if (lines.Entries().empty()) {
        TimelineView->Clear();
        SaveTimelineAs1->setEnabled(false);
        return;
    }
    TimelineView->SetListing(lines, lines.ListingEnd(), FormZodiac->MarkBasis(),
                             FormZodiac->LineStyle());
    SaveTimelineAs1->setEnabled(true);
}

void TFormTimeline::ShowSelection() {
    const TTimelineBar* bar = TimelineView->SelectedBar();
    if (bar == nullptr) {
        LabelTimelineStatus->clear();
        return;
    }
    // The end of the period selected: a major line's sub period ends before its major.
    QString text =
        TimelineView->LineTextOf(bar->Entry) + "; ends " + TimelineView->DateTextOf(bar->End);
    const std::string marks = MarksText(TimelineView->MarksOfBar(*bar));
    if (!marks.empty()) {
        text += " (" + QString::fromStdString(marks) + ")";
    }
    LabelTimelineStatus->setText(text);
}

void TFormTimeline::TimelineViewActivated(std::size_t entry) {
    FormZodiac->ListSubPeriodsOfLine(static_cast<int32_t>(entry) + KHeaderLineCount);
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
    try {
        const bool svg = filter == KSvgFilter || QFileInfo(path).suffix().toLower() == "svg";
        svg ? SaveSvg(path) : SavePng(path, width);
    } catch (const std::runtime_error& failure) {
        Desktop().MessageBox(this, QMessageBox::Critical, windowTitle(), failure.what());
    }
}

void TFormTimeline::SavePng(const QString& path, int width) const {
    const QSize logical(width > 0 ? width : TimelineView->width(), TimelineView->height());
    const qreal ratio = windowHandle() != nullptr ? windowHandle()->devicePixelRatio() : 1.0;
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        TimelineView->Render(painter, logical);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG")) {
        FailWriting(file);
    }
    Commit(file);
}

void TFormTimeline::SaveSvg(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        FailWriting(file);
    }
    SvgModule().Write(file, TimelineView->size(), windowTitle(), [this](QPainter& painter) {
        TimelineView->Render(painter, TimelineView->size());
    });
    Commit(file);
}
