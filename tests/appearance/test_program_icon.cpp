// The program icon bundled with the program at every size it offers, as the
// package installs it, and the hand-tuned small images a window first shows.

#include "appearance/ProgramIcon.h"
#include "support/GuiTest.h"

#include <QIcon>
#include <QImage>

class TestProgramIcon : public QObject {
    Q_OBJECT

private slots:
    void IconHasAnImageForEverySizeAndScales_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("image");
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            QTest::addRow("%d", size) << size << QString(":/icons/orvanel-%1.png").arg(size);
        }
        QTest::newRow("40, scaled") << 40 << "";
    }
    void IconHasAnImageForEverySizeAndScales() {
        QFETCH(int, size);
        QFETCH(QString, image);
        const QImage drawn = ProgramIcon().pixmap(size, size).toImage();
        QCOMPARE(drawn.size(), QSize(size, size));
        if (!image.isEmpty()) {
            const QImage stored(image);
            QCOMPARE(stored.size(), QSize(size, size));
            // A pixmap keeps its colours premultiplied by their opacity.
            QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     stored.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
    // The program reads its icons stored uncompressed; the package installs the
    // compressed images: both hold the same pixels.
    void StoredIconImagesHoldTheInstalledPixels_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            QTest::addRow("%d", size) << size;
        }
    }
    void StoredIconImagesHoldTheInstalledPixels() {
        QFETCH(int, size);
        const QImage stored(QString(":/icons/orvanel-%1.png").arg(size));
        const QImage installed(QString(ORVANEL_ICON_DIR "/orvanel-%1.png").arg(size));
        QVERIFY(!installed.isNull());
        QCOMPARE(stored.convertToFormat(QImage::Format_ARGB32),
                 installed.convertToFormat(QImage::Format_ARGB32));
    }
    void IconOffersEverySize() {
        const QList<QSize> expected = {{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                       {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(ProgramIcon().availableSizes(), expected);
    }
    // The icon a window is first shown with: the same 16 and 32 pixel images alone.
    void HandTunedIconHoldsTheSmallImagesAlone() {
        const QIcon icon = HandTunedProgramIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
        for (const int size : {16, 32}) {
            QCOMPARE(icon.pixmap(size, size).toImage(), ProgramIcon().pixmap(size, size).toImage());
        }
    }
};

ORVANEL_TEST_MAIN(TestProgramIcon)
#include "test_program_icon.moc"
