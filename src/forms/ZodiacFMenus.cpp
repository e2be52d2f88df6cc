// The menus, the non-visual components and the wiring of every handler.

#include "forms/ZodiacF.h"

#include "appearance/Fonts.h"
#include "controls/MenuHints.h"
#include "controls/MenuItems.h"
#include "controls/RadioGroup.h"
#include "controls/SpinEdit.h"
#include "desktop/Application.h"
#include "desktop/FontDialog.h"
#include "desktop/Handlers.h"
#include "desktop/PrintDialog.h"
#include "listviews/ListingView.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

QAction* AddRadioItem(QMenu* menu, const char* name, const QString& caption, int groupIndex,
                      bool checked) {
    QAction* item = AddMenuItem(menu, name, caption);
    SetRadioItem(item, groupIndex);
    SetItemChecked(item, checked);
    return item;
}

} // namespace

void TFormZodiac::CreateMainMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    setMenuBar(MainMenu1);
    File1 = AddMenu(MainMenu1, "File1", "&Orvanel");
    ListOrvanel1 = AddMenuItem(File1, "ListOrvanel1", "&List Orvanel");
    ClearList1 = AddMenuItem(File1, "ClearList1", "&Clear List");
    N2 = AddMenuItem(File1, "N2", "-");
    Print1 = AddMenuItem(File1, "Print1", "&Print ...");
    AddMenuItem(File1, "N1", "-");
    Exit1 = AddMenuItem(File1, "Exit1", "E&xit");
}

void TFormZodiac::CreateEditAndViewMenus() {
    Ed1 = AddMenu(MainMenu1, "Ed1", "&Edit");
    Modern1 = AddRadioItem(Ed1, "Modern1", "&Modern 365 Days", 0, false);
    Egyptian1 = AddRadioItem(Ed1, "Egyptian1", "Egyp&tian 360 Days", 1, false);
    Valens1 = AddRadioItem(Ed1, "Valens1", "&Valens 27 for Cap", 2, true);
    AddMenuItem(Ed1, "N3", "-");
    Font1 = AddMenuItem(Ed1, "Font1", "&Font ...");
    SetHint(Modern1, "Uses the Modern 365.25 day year using 30 years/months for Capricorn major "
                     "and sub periods.");
    SetHint(Egyptian1, "Uses the 360 day year but not the 27 years/months for Capricorn");
    SetHint(Valens1, "Uses the Egyptian style 360 day year with 27 years/months for the "
                     "Capricorn major and sub periods.");
    SetHint(Font1, "Sets the font styles, colors and sizes for the listboxes.");

    View1 = AddMenu(MainMenu1, "View1", "&View");
    ShortSignNames2 = AddRadioItem(View1, "ShortSignNames2", "Shor&t Sign Names", 0, false);
    LongSignNames2 = AddRadioItem(View1, "LongSignNames2", "Lon&g Sign Names", 0, true);

    CreateToolsMenu();

    Help1 = AddMenu(MainMenu1, "Help1", "&Help");
    Contents1 = AddMenuItem(Help1, "Contents1", "&Contents ...");
    N4 = AddMenuItem(Help1, "N4", "-");
    About1 = AddMenuItem(Help1, "About1", "&About ...");
    // Highlighted items show the part of their hint after "|"; F1 asks for help.
    InstallMenuBarHints(MainMenu1, Application->MenuHintTarget());
}

void TFormZodiac::CreatePopupMenu() {
    PopupMenu1 = new QMenu(ListBoxOrvanel);
    PopupMenu1->setObjectName("PopupMenu1");
    ListSubPeriods1 = AddMenuItem(PopupMenu1, "ListSubPeriods1", "&List Sub Periods");
    N5 = AddMenuItem(PopupMenu1, "N5", "-");
    Print2 = AddMenuItem(PopupMenu1, "Print2", "&Print ...");
    // Popup items show their whole hint.
    InstallMenuHints(PopupMenu1, true, Application->MenuHintTarget());
}

void TFormZodiac::CreateDialogs() {
    FontDialog1 = new TFontDialog(this);
    FontDialog1->setObjectName("FontDialog1");
    FontDialog1->SetFont(PixelFont("MS Sans Serif", 11));
    // The printer itself is created only when a print command first needs it.
    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->setObjectName("PrintDialog1");
}

void TFormZodiac::ConnectHandlers() {
    ConnectHandler(BtnShowJulian, &QPushButton::clicked, this, [this] { BtnShowJulianClick(); });
    ConnectHandler(BtnShowDate, &QPushButton::clicked, this, [this] { BtnShowDateClick(); });
    ConnectHandler(BtnCalculateOrvanel, &QPushButton::clicked, this,
                   [this] { BtnCalculateOrvanelClick(); });
    ConnectHandler(BtnClearList, &QPushButton::clicked, this, [this] { BtnClearListClick(); });
    ConnectHandler(BtnExit, &QPushButton::clicked, this, [this] { Exit1Click(); });
    SpinEditDay->OnEnter = [this] { SpinEditDayEnter(); };
    RadioGroupOrvanelType->OnClick = [this] { RadioGroupOrvanelTypeClick(); };
    RGDateStyle->OnClick = [this] { RGDateStyleClick(); };
    RGSignNames->OnClick = [this] { RGSignNamesClick(); };
}

void TFormZodiac::ConnectMenuHandlers() {
    ConnectMenuItem(ListOrvanel1, [this] { BtnCalculateOrvanelClick(); });
    ConnectMenuItem(ClearList1, [this] { BtnClearListClick(); });
    ConnectMenuItem(Print1, [this] { Print1Click(); });
    ConnectMenuItem(Exit1, [this] { Exit1Click(); });
    ConnectMenuItem(Modern1, [this] { Modern1Click(); });
    ConnectMenuItem(Egyptian1, [this] { Egyptian1Click(); });
    ConnectMenuItem(Valens1, [this] { Valens1Click(); });
    ConnectMenuItem(Font1, [this] { Font1Click(); });
    ConnectMenuItem(ShortSignNames2, [this] { ShortSignNames1Click(); });
    ConnectMenuItem(LongSignNames2, [this] { LongSignNames1Click(); });
    ConnectMenuItem(Contents1, [this] { Contents1Click(); });
    ConnectMenuItem(About1, [this] { About1Click(); });
    ConnectMenuItem(ListSubPeriods1, [this] { ListSubPeriods1Click(); });
    ConnectMenuItem(Print2, [this] { Print1Click(); });
}
