#include "platform/ProgramIcon.h"

QIcon ProgramIcon() {
    QIcon icon(QStringLiteral(":/icons/orvanel.svg"));
    icon.addFile(QStringLiteral(":/icons/orvanel-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/orvanel-32.png"), QSize(32, 32));
    return icon;
}
