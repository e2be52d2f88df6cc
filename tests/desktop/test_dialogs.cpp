// The dialog seam: the font dialog component, the real print dialog's
// missing-printer case and the fake dialogs that tests pre-answer.

#include "desktop/Desktop.h"
#include "desktop/FontDialog.h"
#include "rtl/Errors.h"
#include "support/GuiTest.h"

#include <QPrinter>
#include <QPrinterInfo>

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
};

ORVANEL_TEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
