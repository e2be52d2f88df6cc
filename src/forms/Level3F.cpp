#include "forms/Level3F.h"

#include "appearance/FontScale.h"
#include "appearance/Fonts.h"
#include "controls/MenuItems.h"
#include "desktop/Handlers.h"
#include "desktop/Hints.h"
#include "desktop/PrintDialog.h"
#include "desktop/ScreenCentre.h"
#include "forms/ListPrinter.h"
#include "forms/ListSaver.h"
#include "listviews/ListWidth.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"

#include <QCloseEvent>
#include <QMenuBar>

TFormLevel3* FormLevel3 = nullptr;

namespace {

constexpr int DesignedWidth = 310;
constexpr int DesignedHeight = 479;

} // namespace

TFormLevel3::TFormLevel3(QWidget* parent) : QMainWindow(parent) {
    setObjectName("FormLevel3");
    setWindowTitle("View Level 3 and 4 Sub Periods:");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Only the main window's close ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(PixelFont("MS Sans Serif", 11));
    move(306, 113);

    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->setObjectName("PrintDialog1");
    CreateMenu();
    CreateList();
    CreateToolsMenu();
    resize(qMax(Scaled(DesignedWidth), ListWidthFor(*ListBoxLevel3)), Scaled(DesignedHeight));
    new TFrameFit(this);
}

void TFormLevel3::CreateMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    Orvanel1 = AddMenu(MainMenu1, "Orvanel1", "&Orvanel");
    Print1 = AddMenuItem(Orvanel1, "Print1", "&Print ...");
    N1 = AddMenuItem(Orvanel1, "N1", "-");
    Exit1 = AddMenuItem(Orvanel1, "Exit1", "E&xit");
    ConnectMenuItem(Print1, [this] { Print1Click(); });
    ConnectMenuItem(Exit1, [this] { Exit1Click(); });
}

void TFormLevel3::CreateToolsMenu() {
    Tools2 = AddMenu(MainMenu1, "Tools2", "&Tools");
    SaveSubPeriods1 = AddCommand(
        Tools2, "SaveSubPeriods1", "Save Listing &As ...", QKeySequence(Qt::CTRL | Qt::Key_S),
        "Saves the level 3 and 4 listing as a PDF document, a text file, a CSV table or an "
        "iCalendar file.",
        [this] { SaveSubPeriods1Click(); });
    OfferWhileListed(SaveSubPeriods1, *ListBoxLevel3);
    PrintWithHeading2 = AddCommand(
        Tools2, "PrintWithHeading2", "Print with &Heading ...", QKeySequence(Qt::CTRL | Qt::Key_P),
        "Prints the level 3 and 4 listing headed by what it was computed from, its pages "
        "numbered, on a printer or into a PDF file.",
        [this] { PrintWithHeading2Click(); });
    OfferWhileListed(PrintWithHeading2, *ListBoxLevel3);
}

void TFormLevel3::CreateList() {
    ListBoxLevel3 = new TListingView({3, 4}, this);
    ListBoxLevel3->setObjectName("ListBoxLevel3");
    // Named after the window's caption, without its verb.
    ListBoxLevel3->setAccessibleName("Level 3 and 4 Sub Periods");
    // Its own font, not the window's.
    ListBoxLevel3->setFont(PixelFont("MS Sans Serif", 13));
    setCentralWidget(ListBoxLevel3);
}

void TFormLevel3::ShowForm() {
    if (!FCentred) {
        CentreOnScreen(this);
        FCentred = true;
    }
    show();
    raise();
    activateWindow();
}

void TFormLevel3::FormClose() {
    ListBoxLevel3->Lines().Clear();
}

void TFormLevel3::Exit1Click() {
    close();
}

void TFormLevel3::Print1Click() {
    PrintListBox(*PrintDialog1, this, *ListBoxLevel3);
}

void TFormLevel3::SaveSubPeriods1Click() {
    SaveListBox(this, *ListBoxLevel3, FSource, FFileName);
}

void TFormLevel3::PrintWithHeading2Click() {
    PrintHeadedListBox(this, *ListBoxLevel3, FSource);
}

void TFormLevel3::SetSource(const TListingSource& source, const QString& fileName) {
    FSource = source;
    FFileName = fileName;
}

void TFormLevel3::closeEvent(QCloseEvent* event) {
    RunHandler([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}
