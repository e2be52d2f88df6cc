// Boxes and dialogs on a desktop: the error box's text stays readable and fits
// the screen whatever text was typed or pasted, its caption fits its title bar;
// boxes belong to the stay-on-top window while one is shown; the print dialog
// never offers a choice of pages.

#include "desktop/Application.h"
#include "desktop/Desktop.h"
#include "desktop/ErrorText.h"
#include "desktop/Handlers.h"
#include "printing/Printer.h"
#include "rtl/Errors.h"
#include "support/GuiTest.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrinter>

class TestDesktopDialogs : public QObject {
    Q_OBJECT
private slots:
    void init() { FakeDesktop().Reset(); }

    void ReadableTextOfTheMessage_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QString longQuote = QString(40, 'a') + QString(40, 'b');
        QTest::newRow("short quote stays whole") << "'12:6o' is not a valid time"
                                                 << "'12:6o' is not a valid time";
        QTest::newRow("64 characters stay whole")
            << "'" + QString(64, '7') + "' is not a valid time"
            << "'" + QString(64, '7') + "' is not a valid time";
        QTest::newRow("long quote shortened in the middle, with its length")
            << "'" + longQuote + "' is not a valid floating point value."
            << "'" + QString(30, 'a') + QChar(0x2026) + QString(30, 'b') +
                   "' (80 characters) is not a valid floating point value.";
        QTest::newRow("control characters as pictures")
            << QString("'1\t2") + QChar(0) + "\x7f' is not a valid time"
            << QString("'1") + QChar(0x2409) + "2" + QChar(0x2400) + QChar(0x2421) +
                   "' is not a valid time";
        QTest::newRow("no quote") << "Invalid floating point operation"
                                  << "Invalid floating point operation";
    }
    void ReadableTextOfTheMessage() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ReadableErrorText(message), shown);
    }

    void AWholePastedTextReachesTheBoxShortened() {
        std::string pasted(32767, '9');
        pasted[100] = '\0';
        pasted[200] = ' ';
        RunHandler([&pasted] { throw EConvertError("'" + pasted + "' is not a valid time"); });
        const QString text = FakeDesktop().LastMessageText();
        QVERIFY2(text.endsWith("' (32767 characters) is not a valid time."), qPrintable(text));
        QVERIFY(text.size() < 120);
    }

    void TheBoxIsWideEnoughForItsCaption() {
        QMessageBox box(QMessageBox::Critical, "Zodiacal Orvanel 1.1", "x", QMessageBox::Ok);
        FitCaption(box);
        box.show();
        QFont bold = box.font();
        bold.setBold(true);
        const QFontMetrics title(bold);
        QVERIFY(box.width() >= title.horizontalAdvance(box.windowTitle()) + 5 * title.height());
    }

    void ModalsBelongToTheShownStayOnTopWindow() {
        QMainWindow main;
        QMainWindow onTop;
        onTop.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        main.show();
        QCOMPARE(ModalOwnerFor(&main), &main);
        onTop.show();
        QCOMPARE(ModalOwnerFor(&main), &onTop);
        onTop.hide();
        QCOMPARE(ModalOwnerFor(&main), &main);
    }

    void PrintDialogNeverShowsPageChoices() {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        HidePageChoices(dialog);
        dialog.show();
        const QStringList names = {"gbPrintRange", "pageSetLabel", "pageSetCombo"};
        for (const QString& name : names) {
            auto* control = dialog.findChild<QWidget*>(name);
            QVERIFY2(control != nullptr, qPrintable(name));
            // As Qt does for a CUPS printer.
            control->show();
        }
        for (const QString& name : names) {
            QTRY_VERIFY2(dialog.findChild<QWidget*>(name)->isHidden(), qPrintable(name));
        }
        dialog.reject();
    }
};

ORVANEL_TEST_MAIN(TestDesktopDialogs)
#include "test_desktop_dialogs.moc"
