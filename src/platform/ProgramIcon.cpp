#include "platform/ProgramIcon.h"

#include "platform/Pictures.h"

QIcon ProgramIcon() {
    // The hand-tuned small images, and the drawing for every larger size (scaled
    // down from 256 pixels).
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/orvanel-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/orvanel-32.png"), QSize(32, 32));
    icon.addPixmap(SvgPicture(QStringLiteral(":/icons/orvanel.svg"), QSize(256, 256)));
    return icon;
}
