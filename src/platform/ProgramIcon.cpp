#include "platform/ProgramIcon.h"

#include <array>

namespace {

// The sizes drawn at build time (16 and 32 hand-tuned): desktops pick the nearest.
constexpr std::array IconSizes = {16, 24, 32, 48, 64, 128, 256};

} // namespace

QIcon ProgramIcon() {
    // Given with its size, an image is read only when a window first needs it, so
    // making the icon reads no file.
    QIcon icon;
    for (const int size : IconSizes) {
        icon.addFile(QStringLiteral(":/icons/orvanel-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
