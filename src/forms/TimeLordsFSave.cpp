// The time lords' window: the wheel saved as PNG or SVG through the same atomic save
// as the timeline, and the window's contents printed.

#include "forms/TimeLordsF.h"

#include "appearance/SvgModule.h"
#include "chartviews/ChartWheel.h"
#include "desktop/Application.h"
#include "desktop/Desktop.h"
#include "desktop/DialogFolders.h"
#include "desktop/SaveFile.h"
#include "rtl/Errors.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace {

const QString KPngFilter = "PNG image (*.png)";
const QString KSvgFilter = "SVG drawing (*.svg)";
const QString KWheelFolder = "WheelPicture";
// A picture's side: the wheel stays legible from 300 pixels, and no larger is useful.
constexpr int KLeastSide = 300;
constexpr int KLargestSide = 4000;

} // namespace

void TFormTimeLords::BtnLordsSaveClick() {
    // Without a chart there is no wheel to draw, so no dialog is opened.
    if (!WheelLords->HasChart()) {
        return;
    }
    const QStringList filters = {KPngFilter, KSvgFilter};
    int filterIndex = 0;
    const QString path = RememberFolder(
        KWheelFolder,
        Desktop().GetSaveFileName(this, "Save Wheel As", filters, filterIndex,
                                  QDir(DialogFolder(KWheelFolder)).filePath("wheel.png")));
    if (path.isEmpty()) {
        return;
    }
    // Either the filter or the file's ending makes it an SVG: "wheel.svg" typed under the PNG
    // filter is still written as a drawing.
    const bool svg =
        filters.value(filterIndex) == KSvgFilter || QFileInfo(path).suffix().toLower() == "svg";
    // The size offered is the shorter side of the wheel on screen, but at least 300: a wheel of
    // 500 by 420 offers 420, one of 250 by 400 offers 300. Only a PNG asks for it, as a drawing
    // can be scaled afterwards.
    int side = std::max(KLeastSide, std::min(WheelLords->width(), WheelLords->height()));
    if (!svg && !Desktop().AskNumber(this, "Save Wheel As", "Size in pixels:", side, KLeastSide,
                                     KLargestSide)) {
        return;
    }
    // Only a failed file operation is reported here; any other exception passes on to the caller.
    try {
        svg ? SaveWheelSvg(path) : SaveWheelPng(path, side);
    } catch (const EFileError& failure) {
        Application->ShowErrorMessage(QString::fromStdString(failure.Message()), this);
    }
}

void TFormTimeLords::SaveWheelPng(const QString& path, int side) const {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends the painter before the image is encoded, as an image should not be
        // saved while a painter is still active on it.
        QPainter painter(&image);
        WheelLords->Render(painter, QRectF(0, 0, side, side));
    }
    // The title has to be set before the image is saved, for it is written into the PNG along with
    // the pixels.
    image.setText("Title", PictureTitle());
    // The picture is encoded in memory first, so the file is only touched once all its bytes are
    // there.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image.save(&bytes, "PNG");
    SaveFileAtomically(path, bytes.data());
}

QString TFormTimeLords::PictureTitle() const {
    return HeadingLines().join("; ");
}

void TFormTimeLords::SaveWheelSvg(const QString& path) const {
    const int side = std::max(KLeastSide, std::min(WheelLords->width(), WheelLords->height()));
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    SvgModule().Write(bytes, QSize(side, side), PictureTitle(), [this, side](QPainter& painter) {
        WheelLords->Render(painter, QRectF(0, 0, side, side));
    });
    SaveFileAtomically(path, bytes.data());
}
