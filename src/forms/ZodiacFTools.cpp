// The Tools menu: the program's own commands beyond the designed menus, between
// "&View" and "&Help".

#include "forms/ZodiacF.h"

#include "controls/MenuItems.h"
#include "controls/SpinEdit.h"
#include "desktop/Application.h"
#include "desktop/Handlers.h"
#include "desktop/Hints.h"
#include "forms/Level3F.h"
#include "forms/ListPrinter.h"
#include "forms/ListSaver.h"
#include "forms/ToolWindows.h"
#include "listing/ListingEntry.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"

#include "rtl/Clock.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

constexpr int KNowRefreshMs = 60 * 1000;

} // namespace

void TFormZodiac::CreateToolsMenu() {
    Tools1 = AddMenu(MainMenu1, "Tools1", "&Tools");
    StartFromChart1 = AddCommand(
        Tools1, "StartFromChart1", "Start from &Chart ...", QKeySequence(Qt::CTRL | Qt::Key_K),
        "Computes the seven Lots of a birth chart (Fortune, Spirit, Eros, Necessity, Courage, "
        "Victory and Nemesis) and starts the listing from the sign of one of them.",
        [this] { StartFromChart1Click(); });
    Charts1 =
        AddCommand(Tools1, "Charts1", "Chart C&ollection ...", QKeySequence(Qt::CTRL | Qt::Key_O),
                   "Lists the stored charts to find, open, delete, import and export them.",
                   [this] { Charts1Click(); });
    Timeline1 = AddCommand(Tools1, "Timeline1", "&Timeline ...", QKeySequence(Qt::CTRL | Qt::Key_L),
                           "Draws the listing's periods to scale along a time line.",
                           [this] { Timeline1Click(); });
    OfferWhileListed(Timeline1, *ListBoxOrvanel);
    TimeLords1 = AddCommand(
        Tools1, "TimeLords1", "Time &Lords ...", QKeySequence(Qt::CTRL | Qt::Key_J),
        "Shows the time lords, the annual profection and the transits of any moment for the "
        "chart the listing was started from.",
        [this] { TimeLords1Click(); });
    N6 = AddMenuItem(Tools1, "N6", "-");
    MarkPeaks1 = AddCommand(
        Tools1, "MarkPeaks1", "&Mark Peaks and Now", QKeySequence(),
        "Marks the peak periods, the loosing of the bond and the periods of today in both lists.",
        [this] { MarkPeaks1Click(); });
    SetItemChecked(MarkPeaks1, true);
    GoToNow1 = AddCommand(Tools1, "GoToNow1", "Go to &Now", QKeySequence(Qt::CTRL | Qt::Key_T),
                          "Selects the line of the listing that holds today.",
                          [this] { GoToNow1Click(); });
    SubPeriodsOfLine1 = AddCommand(
        Tools1, "SubPeriodsOfLine1", "List Sub Periods of This &Line",
        QKeySequence(Qt::CTRL | Qt::Key_E),
        "Lists the level 3 and 4 periods of the listing's current line, as a double-click does.",
        [this] { SubPeriodsOfLine1Click(); });
    OfferWhileListed(SubPeriodsOfLine1, *ListBoxOrvanel);
    SaveListing1 = AddCommand(
        Tools1, "SaveListing1", "Save Listing &As ...", QKeySequence(Qt::CTRL | Qt::Key_S),
        "Saves the listing as a PDF document, a text file, a CSV table or an iCalendar file.",
        [this] { SaveListing1Click(); });
    OfferWhileListed(SaveListing1, *ListBoxOrvanel);
    PrintWithHeading1 = AddCommand(
        Tools1, "PrintWithHeading1", "Print with &Heading ...", QKeySequence(Qt::CTRL | Qt::Key_P),
        "Prints the listing headed by what it was computed from (the chart, the Lot, the zodiac, "
        "the year type and the bond option), its pages numbered, on a printer or into a PDF file.",
        [this] { PrintWithHeading1Click(); });
    OfferWhileListed(PrintWithHeading1, *ListBoxOrvanel);
    // Now moves on while the program runs: its marks follow once a minute.
    auto* clock = new QTimer(this);
    clock->setObjectName("NowTimer");
    ConnectHandler(clock, &QTimer::timeout, this, [this] { RefreshNow(); });
    clock->start(KNowRefreshMs);
}

void TFormZodiac::RefreshNow() {
    const double now = MarkBasis().Now;
    ListBoxOrvanel->Lines().SetNow(now);
    if (FormLevel3 != nullptr) {
        FormLevel3->ListBoxLevel3->Lines().SetNow(now);
    }
}

void TFormZodiac::StartFromChart1Click() {
    FToolWindows->ShowChartWindow();
}

void TFormZodiac::Charts1Click() {
    FToolWindows->ShowCollectionWindow();
}

void TFormZodiac::Timeline1Click() {
    FToolWindows->ShowTimelineWindow();
}

void TFormZodiac::TimeLords1Click() {
    FToolWindows->ShowTimeLordsWindow();
}

void TFormZodiac::StartListingFrom(const TListingStart& start) {
    EditName->setText(start.Name);
    SpinEditYear->SetValue(start.Year);
    ComboBoxMonth->setCurrentIndex(start.MonthIndex);
    SpinEditDay->SetValue(start.Day);
    EditTime->setText(start.Time);
    ComboBoxStartSign->setCurrentIndex(start.StartSign);
    BtnClearListClick();
    // Until the user clears the list, its relistings count the peaks from Fortune.
    FChartFortuneSign = start.FortuneSign;
    BtnCalculateOrvanelClick();
    show();
    raise();
    activateWindow();
}

TMarkBasis TFormZodiac::MarkBasis() const {
    return {FMarkReference, JulianDayOfDateTime(Now())};
}

void TFormZodiac::MarkPeaks1Click() {
    const bool shown = !MarkPeaks1->isChecked();
    SetItemChecked(MarkPeaks1, shown);
    ListBoxOrvanel->Lines().ShowMarks(shown);
    FormLevel3->ListBoxLevel3->Lines().ShowMarks(shown);
}

void TFormZodiac::GoToNow1Click() {
    RefreshNow();
    FToolWindows->NowChosen();
    TListingModel& lines = ListBoxOrvanel->Lines();
    const int line = lines.NowLine();
    if (line < 0) {
        return;
    }
    ListBoxOrvanel->ShowLine(line);
    // The keyboard goes on from the line, as after a click on it.
    ListBoxOrvanel->setFocus(Qt::OtherFocusReason);
    ListSubPeriods1->setEnabled(true);
}

void TFormZodiac::SubPeriodsOfLine1Click() {
    // The keyboard's line: the current one, which a header line is not.
    const int line = ListBoxOrvanel->currentIndex().row();
    if (line >= KHeaderLineCount) {
        ListSubPeriodsOfLine(line);
    }
}

void TFormZodiac::SaveListing1Click() {
    SaveListBox(this, *ListBoxOrvanel, FListingSource, ListingFileName(*ListBoxOrvanel));
}

void TFormZodiac::PrintWithHeading1Click() {
    PrintHeadedListBox(this, *ListBoxOrvanel, FListingSource);
}
