// The resources bundled with the program: the help pages (context 0 is the
// contents page, every link leads to a page, every page can be reached from
// the contents) and the program icon at every size it offers.

#include "desktop/HelpViewer.h"
#include "desktop/ProgramIcon.h"
#include "support/GuiTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString HelpFolder = ":/help";

QString PageText(const QString& page) {
    QFile file(HelpFolder + "/" + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList LinksOf(const QString& page) {
    QStringList links;
    QRegularExpressionMatchIterator match =
        QRegularExpression(R"(href="([^"#]*))").globalMatch(PageText(page));
    while (match.hasNext()) {
        links.append(match.next().captured(1));
    }
    return links;
}

QStringList HelpPages() {
    return QDir(HelpFolder).entryList({"*.html"}, QDir::Files);
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void ContextZeroIsTheContentsPage() {
        QCOMPARE(THelpViewer::TopicUrl(0), QString("qrc:/help/context0.html"));
        const QString contents = PageText("context0.html");
        QVERIFY(contents.contains("<title>Zodiacal Orvanel Help: Contents</title>"));
        QVERIFY(contents.contains("<h2>Contents</h2>"));
    }

    void EveryPageHasATitleAndAClosedBody_data() {
        QTest::addColumn<QString>("page");
        for (const QString& page : HelpPages()) {
            QTest::newRow(qPrintable(page)) << page;
        }
    }
    void EveryPageHasATitleAndAClosedBody() {
        QFETCH(QString, page);
        const QString text = PageText(page);
        QVERIFY(QRegularExpression("<title>[^<]+</title>").match(text).hasMatch());
        QVERIFY(text.contains("</body>"));
        QVERIFY(text.trimmed().endsWith("</html>"));
    }

    void EveryLinkLeadsToAPage() {
        QStringList broken;
        for (const QString& page : HelpPages()) {
            for (const QString& link : LinksOf(page)) {
                if (!QFile::exists(HelpFolder + "/" + link)) {
                    broken.append(page + " -> " + link);
                }
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(", ")));
    }

    void EveryPageIsReachedFromTheContents() {
        QSet<QString> reached{"context0.html"};
        QStringList waiting{"context0.html"};
        while (!waiting.isEmpty()) {
            for (const QString& link : LinksOf(waiting.takeFirst())) {
                if (!reached.contains(link)) {
                    reached.insert(link);
                    waiting.append(link);
                }
            }
        }
        const QStringList pages = HelpPages();
        QCOMPARE(QSet<QString>(pages.begin(), pages.end()), reached);
        QVERIFY(pages.size() >= 6);
    }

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
};

ORVANEL_TEST_MAIN(TestResources)
#include "test_resources.moc"
