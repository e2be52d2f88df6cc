// The dialog seam: the font dialog component, the font chooser window, the real
// print dialog's missing-printer case and the help viewer's topics.

#include "desktop/Desktop.h"
#include "desktop/FontChooser.h"
#include "desktop/FontDialog.h"
#include "desktop/HelpViewer.h"
#include "rtl/Errors.h"
#include "support/GuiTest.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBrowser>

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void init() { FakeDesktop().Reset(); }

    void FontDialogStartsFromItsFontAndKeepsAConfirmedChoice() {
        TFontDialog dialog;
        const QFont start("MS Sans Serif", 10);
        dialog.SetFont(start);
        dialog.SetColor(Qt::darkBlue);
        QFont chosen("DejaVu Serif", 14);
        chosen.setItalic(true);
        chosen.setStrikeOut(true);
        FakeDesktop().AnswerFontDialog(true, chosen, QColor(Qt::red));
        QWidget owner;
        QVERIFY(dialog.Execute(&owner));
        QCOMPARE(FakeDesktop().FontDialogCalls(), 1);
        QCOMPARE(FakeDesktop().FontDialogStartFont(), start);
        QCOMPARE(FakeDesktop().FontDialogStartColor(), QColor(Qt::darkBlue));
        QCOMPARE(dialog.Font(), chosen);
        QCOMPARE(dialog.Color(), QColor(Qt::red));
    }

    void CancelledFontDialogChangesNothing() {
        TFontDialog dialog;
        const QFont start("MS Sans Serif", 8);
        dialog.SetFont(start);
        FakeDesktop().AnswerFontDialog(false, QFont("DejaVu Serif", 20), QColor(Qt::green));
        QVERIFY(!dialog.Execute(nullptr));
        QCOMPARE(dialog.Font(), start);
        QCOMPARE(dialog.Color(), QColor(Qt::black));
    }

    void FontChooserShowsTheStartAndReadsTheChoice() {
        QFont start("DejaVu Sans", 13);
        start.setUnderline(true);
        TFontChooser chooser(start, QColor(Qt::red));
        QCOMPARE(chooser.CurrentFont().family(), start.family());
        QCOMPARE(chooser.CurrentFont().pointSize(), 13);
        QVERIFY(chooser.CurrentFont().underline());
        QCOMPARE(chooser.CurrentColor(), QColor(Qt::red));
        QComboBox* colors = chooser.ColorBox();
        QCOMPARE(colors->count(), 16);
        colors->setCurrentIndex(colors->findText("Navy"));
        QCOMPARE(chooser.CurrentColor(), QColor(0, 0, 128));
    }

    void UnchangedFontChooserKeepsTheStyle_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("sans, regular") << "DejaVu Sans" << false << false;
        QTest::newRow("serif, regular") << "DejaVu Serif" << false << false;
        QTest::newRow("sans, bold") << "DejaVu Sans" << true << false;
        QTest::newRow("serif, bold italic") << "DejaVu Serif" << true << true;
    }
    void UnchangedFontChooserKeepsTheStyle() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        if (!QFontDatabase::families().contains(family)) {
            QSKIP("font family not installed");
        }
        QFont start(family, 11);
        start.setBold(bold);
        start.setItalic(italic);
        start.setStrikeOut(true);
        TFontChooser chooser(start, QColor(Qt::black));
        const QFont kept = chooser.CurrentFont();
        QCOMPARE(kept.family(), family);
        QCOMPARE(kept.bold(), bold);
        QCOMPARE(kept.italic(), italic);
        QVERIFY(kept.strikeOut());
        QCOMPARE(kept.pointSize(), 11);
    }

    void FontChooserAddsAColourOutsideTheSixteenOnce() {
        TFontChooser chooser(QFont(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(chooser.ColorBox()->count(), 17);
        QCOMPARE(chooser.CurrentColor(), QColor(0x12, 0x34, 0x56));
        chooser.SetCurrentColor(QColor(0x12, 0x34, 0x56));
        QCOMPARE(chooser.ColorBox()->count(), 17);
        TFontChooser noColor{QFont(), QColor()};
        QCOMPARE(noColor.CurrentColor(), QColor(Qt::black));
    }

    void RealPrintDialogFailsWithoutADefaultPrinter() {
        if (!QPrinterInfo::defaultPrinter().isNull()) {
            QSKIP("this machine has a default printer");
        }
        TDesktop real;
        QPrinter printer;
        QString message;
        try {
            real.ExecPrintDialog(nullptr, printer);
        } catch (const EPrinter& error) {
            message = QString::fromStdString(error.Message());
        }
        QCOMPARE(message, QString("There is no default printer currently selected"));
    }

    void FakePrintDialogAnswersAsTold() {
        QPrinter printer;
        QVERIFY(!Desktop().ExecPrintDialog(nullptr, printer));
        const QString pdf = QDir::temp().filePath("orvanel-dialogs-test.pdf");
        FakeDesktop().AnswerPrintDialog(true, pdf);
        QVERIFY(Desktop().ExecPrintDialog(nullptr, printer));
        QCOMPARE(printer.outputFileName(), pdf);
        FakeDesktop().FailPrintDialog("There is no default printer currently selected");
        QVERIFY_THROWS_EXCEPTION(EPrinter, Desktop().ExecPrintDialog(nullptr, printer));
        QCOMPARE(FakeDesktop().PrintDialogCalls(), 3);
    }

    void SetDesktopSwitchesTheSeam() {
        QCOMPARE(&Desktop(), &FakeDesktop());
        SetDesktop(nullptr);
        const bool real = &Desktop() != &FakeDesktop();
        SetDesktop(&FakeDesktop());
        QVERIFY(real);
        Desktop().OpenUrl("mailto:someone@example.org");
        QCOMPARE(FakeDesktop().OpenedUrls(), QStringList{"mailto:someone@example.org"});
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
        QCOMPARE(THelpViewer::TopicUrl(context), QString("qrc:/help/context%1.html").arg(context));
        QCOMPARE(viewer.Browser()->source() == QUrl(THelpViewer::TopicUrl(context)), found);
        QCOMPARE(viewer.Browser()->toPlainText().contains("not found"), !found);
        QVERIFY(!viewer.windowTitle().isEmpty());
    }

    void HelpLinksStayInTheViewerOtherAddressesGoToTheDesktop() {
        THelpViewer viewer;
        viewer.ShowContext("C:\\Orvanel32\\Orvanel.hlp", 0);
        QTextBrowser* browser = viewer.Browser();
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
        QCOMPARE(viewer.windowTitle(), QString("Orvanel.hlp"));
    }
};

ORVANEL_TEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
