// The help pages bundled with the program and the viewer's topics: context N is
// the page of that number (context 0 the contents), a context without a page says
// so, every link leads to a page, every page can be reached from the contents,
// links between pages stay in the viewer and others go to the desktop.

#include "help/HelpViewer.h"
#include "support/GuiTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

namespace {

// Reads the bundled pages straight from the program's resources to check their markup and links,
// then drives THelpViewer to see how it opens contexts and follows links. The page tests search
// the raw text, so they need no viewer. File paths here begin with :/ and the viewer's URLs with
// qrc:/, two spellings of the same resource folder.
const QString HelpFolder = ":/help";

// A page that cannot be opened gives an empty text, so checks on its content fail and it adds no
// links to the walk from the contents.
QString PageText(const QString& page) {
    QFile file(HelpFolder + "/" + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList LinksOf(const QString& page) {
    QStringList links;
    // The capture stops at a quote or a #, so dates.html#top gives dates.html, and a link within
    // the same page gives an empty name.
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

class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    // The fake desktop is shared and records opened addresses, so what one test left there must
    // not count in the next.
    void init() { FakeDesktop().Reset(); }

    void ContextZeroIsTheContentsPage() {
        QCOMPARE(THelpViewer::TopicUrl(0), QString("qrc:/help/context0.html"));
        const QString contents = PageText("context0.html");
        QVERIFY(contents.contains("<title>Zodiacal Orvanel Help: Contents</title>"));
        QVERIFY(contents.contains("<h2>Contents</h2>"));
    }

    void EveryPageHasATitleAndAClosedBody_data() {
        QTest::addColumn<QString>("page");
        // Each page found gets its own row, so a page added to the help is tested without a change
        // here.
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
        // Broken links are gathered first so that one run names them all. A web address would
        // count as broken too, since each link is looked up in the help folder.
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
                // A page is queued only when it is first reached; without this, pages that link to
                // each other would keep the walk going forever.
                if (!reached.contains(link)) {
                    reached.insert(link);
                    waiting.append(link);
                }
            }
        }
        const QStringList pages = HelpPages();
        // Equality works both ways: a page that nothing links to is missing from the reached set,
        // and a link to a page that does not exist is one too many in it.
        QCOMPARE(QSet<QString>(pages.begin(), pages.end()), reached);
        QVERIFY(pages.size() >= 6);
    }

    void HelpViewerMapsContextsToBundledPages_data() {
        QTest::addColumn<int>("context");
        QTest::addColumn<bool>("found");
        QTest::newRow("context 0") << 0 << true;
        QTest::newRow("a context without a page") << 99 << false;
        QTest::newRow("a negative context") << -1 << false;
    }
    void HelpViewerMapsContextsToBundledPages() {
        QFETCH(int, context);
        QFETCH(bool, found);
        THelpViewer viewer;
        viewer.ShowContext("C:\\Orvanel32\\Orvanel.hlp", context);
        QVERIFY(viewer.isVisible());
        // The URL is made from the number alone, even where no page exists; the next check tells
        // whether the viewer really went there.
        QCOMPARE(THelpViewer::TopicUrl(context), QString("qrc:/help/context%1.html").arg(context));
        QCOMPARE(viewer.Browser()->source() == QUrl(THelpViewer::TopicUrl(context)), found);
        QCOMPARE(viewer.Browser()->toPlainText().contains("not found"), !found);
        QVERIFY(!viewer.windowTitle().isEmpty());
    }

    void HelpLinksStayInTheViewerOtherAddressesGoToTheDesktop() {
        THelpViewer viewer;
        viewer.ShowContext("C:\\Orvanel32\\Orvanel.hlp", 0);
        QTextBrowser* browser = viewer.Browser();
        // Emitting the signal stands for a click. The relative name is resolved against the folder
        // of the page being shown.
        emit browser->anchorClicked(QUrl("dates.html"));
        QCOMPARE(browser->source(), QUrl("qrc:/help/dates.html"));
        QVERIFY(FakeDesktop().OpenedUrls().isEmpty());
        emit browser->anchorClicked(QUrl("https://example.org/orvanel"));
        QCOMPARE(browser->source(), QUrl("qrc:/help/dates.html"));
        QCOMPARE(FakeDesktop().OpenedUrls(), QStringList{"https://example.org/orvanel"});
    }

    void HelpViewerTitleFallsBackToTheHelpFileName() {
        THelpViewer viewer;
        viewer.ShowContext("C:\\Orvanel32\\Orvanel.hlp", 12345);
        // Context 12345 has no page to take a title from, so the title is the part of the help
        // file's path after the last backslash.
        QCOMPARE(viewer.windowTitle(), QString("Orvanel.hlp"));
    }
};

ORVANEL_TEST_MAIN(TestHelpPages)
#include "test_help_pages.moc"
