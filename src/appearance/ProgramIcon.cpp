#include "appearance/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <array>
#include <utility>

namespace {

// The sizes drawn at build time (16 and 32 hand-tuned): desktops pick the nearest.
constexpr std::array EverySize = {16, 24, 32, 48, 64, 128, 256};
constexpr std::array HandTunedSizes = {16, 32};

// Reads the images only when a picture of the icon is first asked for: even
// opening an image file to learn its format loads Qt's image-format plugins,
// which start-up has no need of.
class TProgramIconEngine : public QIconEngine {
public:
    explicit TProgramIconEngine(QList<int> sizes) : FSizes(std::move(sizes)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Images().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Images().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Images().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : FSizes) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new TProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("TProgramIconEngine"); }
    bool isNull() override { return false; }

private:
    const QIcon& Images() {
        if (FImages.isNull()) {
            for (const int size : FSizes) {
                FImages.addFile(QStringLiteral(":/icons/orvanel-%1.png").arg(size),
                                QSize(size, size));
            }
        }
        return FImages;
    }

    QList<int> FSizes;
    QIcon FImages;
};

template <std::size_t Count> QIcon IconOfSizes(const std::array<int, Count>& sizes) {
    return QIcon(new TProgramIconEngine(QList<int>(sizes.begin(), sizes.end())));
}

} // namespace

QIcon ProgramIcon() {
    return IconOfSizes(EverySize);
}

QIcon HandTunedProgramIcon() {
    return IconOfSizes(HandTunedSizes);
}
