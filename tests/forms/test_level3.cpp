// The sub-period window: its caption, style and parts, closing (which empties
// the list and only hides), centring on the first showing only, and its print
// command.

#include "appearance/ProgramIcon.h"
#include "desktop/Application.h"
#include "desktop/PrintDialog.h"
#include "forms/Level3F.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"
#include "support/FindWidgets.h"
#include "support/GuiTest.h"
#include "support/ListText.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

namespace {

const QStringList Listing = {"Level 3 - 4 Releasings For:", "Time Lords", " ",
                             "Taurus L3 begins 3/26/2001, 12:00 am",
                             "     Taurus L4 begins 3/26/2001, 12:00 am"};

} // namespace

class TestLevel3 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Application->SetTitle("Zodiacal Orvanel 1.1");
        // The windows show the program's icon, which start-up sets for the application.
        QApplication::setWindowIcon(ProgramIcon());
        QVERIFY(FDir.isValid());
    }
    void init() {
        FakeDesktop().Reset();
        FForm = std::make_unique<TFormLevel3>();
    }
    void cleanup() { FForm.reset(); }

    void WindowHasItsCaptionStyleAndSize() {
        QCOMPARE(FForm->objectName(), QString("FormLevel3"));
        QCOMPARE(FForm->windowTitle(), QString("View Level 3 and 4 Sub Periods:"));
        QVERIFY(FForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(FForm->frameGeometry().height(), 479);
        QVERIFY(FForm->frameGeometry().width() >= 310);
        QCOMPARE(FForm->font().family(), QString("MS Sans Serif"));
        QCOMPARE(FForm->font().pixelSize(), 11);
        QVERIFY(!FForm->isVisible());
        QVERIFY(!FForm->windowIcon().isNull());
        FForm->ShowForm();
        QVERIFY(
            ShowsWhole(*FForm->ListBoxLevel3, "     Sagittarius L4 begins 12/31/-4712, 12:00 pm"));
    }

    void PartsCarryTheirNames() {
        QCOMPARE(FindChildByName<TPrintDialog>(FForm.get(), "PrintDialog1"), FForm->PrintDialog1);
        QCOMPARE(FindChildByName<QMenuBar>(FForm.get(), "MainMenu1"), FForm->MainMenu1);
        QCOMPARE(FindChildByName<QMenu>(FForm.get(), "Orvanel1"), FForm->Orvanel1);
        QCOMPARE(FindChildByName<TListingView>(FForm.get(), "ListBoxLevel3"), FForm->ListBoxLevel3);
        QCOMPARE(FForm->centralWidget(), FForm->ListBoxLevel3);
    }

    void MenuReadsPrintSeparatorExit() {
        // The designed menu first, then our own Tools menu.
        QCOMPARE(FForm->MainMenu1->actions().size(), 2);
        QCOMPARE(FForm->MainMenu1->actions().front()->text(), QString("&Orvanel"));
        QCOMPARE(FForm->MainMenu1->actions()[1]->menu(), FForm->Tools2);
        QCOMPARE(FForm->Tools2->objectName(), QString("Tools2"));
        QCOMPARE(FForm->Tools2->title(), QString("&Tools"));
        QCOMPARE(FForm->Tools2->actions(),
                 (QList<QAction*>{FForm->SaveSubPeriods1, FForm->PrintWithHeading2}));
        QCOMPARE(FForm->SaveSubPeriods1->objectName(), QString("SaveSubPeriods1"));
        QCOMPARE(FForm->SaveSubPeriods1->text(), QString("Save Listing &As ..."));
        QCOMPARE(FForm->SaveSubPeriods1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(!FForm->SaveSubPeriods1->isEnabled());
        const QList<QAction*> items = FForm->Orvanel1->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0], FForm->Print1);
        QCOMPARE(items[0]->objectName(), QString("Print1"));
        QCOMPARE(items[0]->text(), QString("&Print ..."));
        QCOMPARE(items[1], FForm->N1);
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2], FForm->Exit1);
        QCOMPARE(items[2]->objectName(), QString("Exit1"));
        QCOMPARE(items[2]->text(), QString("E&xit"));
        QVERIFY(FForm->Print1->isEnabled());
    }

    void ListHasItsOwnFontAndStartsEmpty() {
        TListingView* list = FForm->ListBoxLevel3;
        QCOMPARE(list->font().family(), QString("MS Sans Serif"));
        QCOMPARE(list->font().pixelSize(), 13);
        QVERIFY(list->testAttribute(Qt::WA_SetFont));
        QVERIFY(list->uniformItemSizes());
        QCOMPARE(LineCount(*list), 0);
        // Not sorted: lines stay in the order they were added.
        list->Lines().AppendTexts({"b", "a"});
        QCOMPARE(ListLines(*list), QStringList({"b", "a"}));
        list->Lines().Clear();
        // A new window font does not reach the list.
        FForm->setFont(QFont("DejaVu Serif", 20));
        QCOMPARE(list->font().pixelSize(), 13);
    }

    void ClosingEmptiesTheListAndOnlyHides_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("E&xit") << "Exit1";
        QTest::newRow("close box") << "close";
    }
    void ClosingEmptiesTheListAndOnlyHides() {
        QFETCH(QString, way);
        FForm->ListBoxLevel3->Lines().AppendTexts(Listing);
        FForm->ShowForm();
        QPointer<TFormLevel3> window = FForm.get();
        if (way == "close") {
            QVERIFY(FForm->close());
        } else {
            QVERIFY(TriggerAction(FForm.get(), way));
        }
        QVERIFY(window);
        QVERIFY(!FForm->isVisible());
        QCOMPARE(LineCount(*FForm->ListBoxLevel3), 0);
    }

    void FirstShowingCentresOnTheScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("place");
        // On the offscreen platform's 800 x 800 screen.
        QTest::newRow("designed size") << QSize(310, 479) << QPoint(245, 160);
        QTest::newRow("halves taken toward zero") << QSize(311, 481) << QPoint(244, 159);
        QTest::newRow("larger than the screen") << QSize(900, 1000) << QPoint(0, 0);
        QTest::newRow("wider only") << QSize(1000, 300) << QPoint(0, 250);
    }
    void FirstShowingCentresOnTheScreen() {
        QFETCH(QSize, size);
        QFETCH(QPoint, place);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
        FForm->resize(size);
        FForm->ShowForm();
        QCOMPARE(FForm->frameGeometry().topLeft(), place);
    }

    void LaterShowingsKeepTheLastPlace() {
        FForm->ShowForm();
        FForm->move(12, 34);
        FForm->ShowForm();
        QCOMPARE(FForm->frameGeometry().topLeft(), QPoint(12, 34));
        FForm->close();
        FForm->move(56, 78);
        FForm->ShowForm();
        QCOMPARE(FForm->frameGeometry().topLeft(), QPoint(56, 78));
        QVERIFY(FForm->isVisible());
    }

    void ShowingBringsTheWindowToTheFront() {
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        FForm->ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    }

    void PrintSendsTheListToThePrinter_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("a listing")
            << Listing << QStringList{Listing[0], Listing[1], "", Listing[3], Listing[4].trimmed()};
        // After a double-click on a header line of the main list.
        QTest::newRow("an emptied list") << QStringList() << QStringList();
    }
    void PrintSendsTheListToThePrinter() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, printed);
        const QString file = FDir.filePath("level3.pdf");
        QFile::remove(file);
        FakeDesktop().AnswerPrintDialog(true, file);
        FForm->ListBoxLevel3->Lines().AppendTexts(lines);
        QVERIFY(TriggerAction(FForm.get(), "Print1"));
        QCOMPARE(FakeDesktop().PrintDialogCalls(), 1);
        QCOMPARE(PdfPageCount(file), 1);
        QStringList read;
        for (const QString& line : PdfLayoutLines(file)) {
            read.append(line.trimmed());
        }
        QCOMPARE(read, printed);
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }

    void PrinterErrorReachesTheErrorBox() {
        FakeDesktop().FailPrintDialog("There is no default printer currently selected");
        FForm->ListBoxLevel3->Lines().AppendTexts(Listing);
        QVERIFY(TriggerAction(FForm.get(), "Print1"));
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        const TFakeDesktop::TMessage& box = FakeDesktop().Messages().front();
        QCOMPARE(box.Text, QString("There is no default printer currently selected."));
        QCOMPARE(box.Caption, QString("Zodiacal Orvanel 1.1"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(LineCount(*FForm->ListBoxLevel3), Listing.size());
    }

private:
    QTemporaryDir FDir;
    std::unique_ptr<TFormLevel3> FForm;
};

ORVANEL_TEST_MAIN(TestLevel3)
#include "test_level3.moc"
