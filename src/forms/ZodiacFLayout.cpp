// The controls of the main window, their arrangement, hints and tab order.

#include "forms/ZodiacF.h"

#include "appearance/Accessibility.h"
#include "appearance/FontScale.h"
#include "appearance/Fonts.h"
#include "controls/RadioGroup.h"
#include "controls/SpinEdit.h"
#include "desktop/Hints.h"
#include "forms/Named.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"
#include "periods/Chronocrators.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

QComboBox* NewDropDownList(QWidget* parent, const char* name, const QStringList& items) {
    QComboBox* list = Named(new QComboBox(parent), name);
    list->addItems(items);
    list->setMaxVisibleItems(12);
    return list;
}

// A label that keeps the window font's values even if the window font changes.
QLabel* NewOwnFontLabel(QWidget* parent, const char* name, const QString& caption) {
    QLabel* label = Named(new QLabel(caption, parent), name);
    label->setFont(parent->font());
    return label;
}

// The list's one line at design, which names it for a screen reader too.
const QString ListCaption = "Major and Sub Period Releasings:";
const QString ListingKeysDescription =
    "From the keyboard: Up and Down select a period; Return or Ctrl+E lists its level 3 and "
    "4 periods; Shift+F10 or the Menu key opens the menu of the selected period, whose List "
    "Sub Periods does the same.";

const QStringList KMonthNames = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};
QStringList SignNames() {
    QStringList names;
    for (const std::string_view name : KLongSignNames) {
        names.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    return names;
}

} // namespace

void TFormZodiac::CreateDateEntry() {
    FInputColumn = Named(new QWidget(centralWidget()), "InputColumn");
    GroupBox1 = Named(new QGroupBox("Enter Date to Start Orvanel:", FInputColumn), "GroupBox1");
    ComboBoxMonth = NewDropDownList(GroupBox1, "ComboBoxMonth", KMonthNames);
    Label1 = Named(new QLabel("&Month:", GroupBox1), "Label1");
    Label2 = Named(new QLabel("&Day:", GroupBox1), "Label2");
    Label3 = Named(new QLabel("&Year:", GroupBox1), "Label3");
    BtnShowJulian = Named(new QPushButton("&Show Julian", GroupBox1), "BtnShowJulian");
    SpinEditDay = Named(new TSpinEdit(1, 31, 1, GroupBox1), "SpinEditDay");
    SpinEditYear = Named(new TSpinEdit(-4712, 10000, 1, GroupBox1), "SpinEditYear");
    BtnShowDate = Named(new QPushButton("Show &Date", GroupBox1), "BtnShowDate");
    // "&Day:" owns Alt+D: the button keeps its underlined letter but no shortcut,
    // so the accelerator always focuses the day field and never presses it.
    BtnShowDate->setShortcut(QKeySequence());
    Label6 = Named(new QLabel("&Julian Date:", GroupBox1), "Label6");
    EditJD = Named(new QLineEdit(GroupBox1), "EditJD");
    // The letter shows underlined and Alt+J does nothing, but a screen reader
    // hears the label with the Julian Day field.
    RelateWithoutAccelerator(Label6, EditJD);
    EditTime = Named(new QLineEdit(GroupBox1), "EditTime");
    Label12 = Named(new QLabel("Time:", GroupBox1), "Label12");
    // No accelerator in the caption: the buddy relates it for screen readers only.
    Label12->setBuddy(EditTime);
    Label1->setBuddy(ComboBoxMonth);
    Label2->setBuddy(SpinEditDay);
    Label3->setBuddy(SpinEditYear);

    auto* grid = new QGridLayout(GroupBox1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(Label3, 0, 2);
    grid->addWidget(ComboBoxMonth, 1, 0);
    grid->addWidget(SpinEditDay, 1, 1);
    grid->addWidget(SpinEditYear, 1, 2);
    grid->addWidget(BtnShowJulian, 1, 3);
    grid->addWidget(Label12, 2, 0);
    grid->addWidget(Label6, 2, 1, 1, 2);
    grid->addWidget(EditTime, 3, 0);
    grid->addWidget(EditJD, 3, 1, 1, 2);
    grid->addWidget(BtnShowDate, 3, 3);
    grid->setColumnStretch(0, 89);
    grid->setColumnStretch(1, 41);
    grid->setColumnStretch(2, 57);
}

void TFormZodiac::CreateOptions() {
    QWidget* window = FInputColumn;
    RadioGroupOrvanelType =
        Named(new TRadioGroup(
                  "Select Orvanel Type:",
                  {"Modern (365 day year)", "Egyptian (360 day year)", "Valens (27 for Capricorn)"},
                  2, window),
              "RadioGroupOrvanelType");
    RadioGroupOrvanelType->setFont(window->font());
    RGLooseBondType = Named(new TRadioGroup("Loose Bond In Major:", {"Never", "Always"}, 1, window),
                            "RGLooseBondType");
    RGDateStyle =
        Named(new TRadioGroup("List Dates:", {"European", "American", "Scientific"}, 1, window),
              "RGDateStyle");
    RGSignNames =
        Named(new TRadioGroup("Sign Names:", {"Short", "Long"}, 1, window), "RGSignNames");
}

void TFormZodiac::CreateStartBlock() {
    QWidget* window = FInputColumn;
    Label4 = NewOwnFontLabel(window, "Label4", "Start Orvanel From:");
    Label5 = NewOwnFontLabel(window, "Label5", "Number of Major Periods:");
    ComboBoxStartSign = NewDropDownList(window, "ComboBoxStartSign", SignNames());
    SpinEditNumMajPeriods = Named(new TSpinEdit(1, 200, 6, window), "SpinEditNumMajPeriods");
    Label11 = Named(new QLabel("Name:", window), "Label11");
    EditName = Named(new QLineEdit("Time Lords", window), "EditName");
    // Captions without an accelerator: the buddies only relate them for screen
    // readers.
    Label4->setBuddy(ComboBoxStartSign);
    Label5->setBuddy(SpinEditNumMajPeriods);
    Label11->setBuddy(EditName);
    EditName->setMaxLength(50);
}

void TFormZodiac::CreatePanel() {
    Panel1 = Named(new QFrame(FInputColumn), "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    BtnCalculateOrvanel = Named(new QPushButton("&List Orvanel", Panel1), "BtnCalculateOrvanel");
    BtnClearList = Named(new QPushButton("&Clear List", Panel1), "BtnClearList");
    BtnExit = Named(new QPushButton("E&xit", Panel1), "BtnExit");
    auto* row = new QHBoxLayout(Panel1);
    row->addWidget(BtnCalculateOrvanel);
    row->addWidget(BtnClearList);
    row->addWidget(BtnExit);
}

void TFormZodiac::CreateList() {
    ListBoxOrvanel = Named(new TListingView({1, 2}, centralWidget()), "ListBoxOrvanel");
    ListBoxOrvanel->setFont(PixelFont("MS Sans Serif", 13));
    ListBoxOrvanel->Lines().AppendTexts({ListCaption});
    // Mouse moves (with no button held too), double-clicks and the right button
    // reach the handlers through eventFilter, and so do the keys of the popup menu.
    ListBoxOrvanel->viewport()->setMouseTracking(true);
    ListBoxOrvanel->viewport()->installEventFilter(this);
    ListBoxOrvanel->installEventFilter(this);
}

void TFormZodiac::CreateStatusBar() {
    StatusBar1 = Named(new QStatusBar(this), "StatusBar1");
    FStatusText = Named(new QLabel(StatusBar1), "StatusBar1Text");
    // Spoken by its text, the current hint. Without an accessible name of its own
    // the label tells a screen reader of each new text (its name changes).
    FStatusText->setAccessibleDescription("Status line");
    // A long hint is cut off at the window's edge rather than widening the window.
    FStatusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusBar1->addWidget(FStatusText, 1);
    if (auto* grip = StatusBar1->findChild<QSizeGrip*>(); grip != nullptr) {
        grip->setAccessibleName("Size grip");
    }
    setStatusBar(StatusBar1);
}

void TFormZodiac::ArrangeControls() {
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(Label11);
    nameRow->addWidget(EditName, 1);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(RadioGroupOrvanelType, 169);
    typeRow->addWidget(RGLooseBondType, 129);
    auto* startColumn = new QVBoxLayout;
    startColumn->addWidget(Label4);
    startColumn->addWidget(ComboBoxStartSign);
    startColumn->addWidget(Label5);
    startColumn->addWidget(SpinEditNumMajPeriods);
    startColumn->addStretch(1);
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(RGDateStyle, 81);
    styleRow->addWidget(RGSignNames, 89);
    styleRow->addLayout(startColumn, 121);
    auto* inputs = new QVBoxLayout(FInputColumn);
    inputs->setContentsMargins(4, 4, 4, 4);
    inputs->setSpacing(4);
    inputs->addLayout(nameRow);
    inputs->addWidget(GroupBox1);
    inputs->addLayout(typeRow);
    inputs->addLayout(styleRow);
    inputs->addWidget(Panel1);
    inputs->addStretch(1);
    // The inputs keep their designed width, or what the font needs if that is
    // more; the list takes the rest of the window.
    FInputColumn->setFixedWidth(qMax(Scaled(305), FInputColumn->minimumSizeHint().width()));
    auto* window = new QHBoxLayout(centralWidget());
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(3);
    window->addWidget(FInputColumn);
    window->addWidget(ListBoxOrvanel, 1);
}

void TFormZodiac::SetControlHints() {
    SetHint(GroupBox1, "Enter date for the beginning of the major periods.  The Julian date "
                       "controls can be used for the same purpose.");
    SetHint(EditTime, "Assumes standard time, reset to standard time if daylight savings time "
                      "was in effect.");
    SetHint(ComboBoxStartSign, "Select the major period sign from which to begin the releasing.");
    SetHint(RadioGroupOrvanelType, "Select the Orvanel type setting according to your "
                                   "understanding of the reading of Valens' books 2 - 6.");
    SetHint(SpinEditNumMajPeriods, "Enter number of major periods you wish to calculate into the "
                                   "future.  Maximum is 200.");
    SetHint(BtnClearList,
            "Clears the current listing at right in preparation for the next listing.");
    SetHint(BtnCalculateOrvanel, "Generates a listing, to the right, of major and sub periods "
                                 "using the current settings.");
    SetHint(BtnExit, "Exit program.");
    SetHint(EditName, "The text you enter here shows up at top of listings and printouts for "
                      "labeling.");
    SetHint(ListBoxOrvanel, "Double click period selected to get level 3 & 4 subdivisions.  Right "
                            "click for other options.");
    // The hint speaks of the mouse alone: the keys that reach the level 3 and 4
    // periods follow it.
    ListBoxOrvanel->setAccessibleDescription(LongHint(HintOf(ListBoxOrvanel)) + "  " +
                                             ListingKeysDescription);
    SetHint(RGLooseBondType, "Select the type of bond loosing for use in the major periods when "
                             "more than 12 major periods is calculated.");
    SetHint(RGDateStyle, "Select the style of date you prefer to see listed in the output.");
    SetHint(RGSignNames, "Select the style of sign names you prefer listed in the output.");
}

void TFormZodiac::NameControls() {
    // Each control is named after its label's caption, as a screen reader should
    // speak it.
    NameAfter(GroupBox1, GroupBox1->title());
    NameAfter(ComboBoxMonth, Label1->text());
    NameAfter(SpinEditDay, Label2->text());
    NameAfter(SpinEditYear, Label3->text());
    NameAfter(EditTime, Label12->text());
    NameAfter(EditJD, Label6->text());
    NameAfter(EditName, Label11->text());
    NameAfter(ComboBoxStartSign, Label4->text());
    NameAfter(SpinEditNumMajPeriods, Label5->text());
    NameAfter(ListBoxOrvanel, ListCaption);
}

void TFormZodiac::SetTabOrder() {
    const QList<QWidget*> order = {
        BtnCalculateOrvanel, BtnClearList,          BtnExit,         EditName,    ComboBoxMonth,
        SpinEditDay,         SpinEditYear,          EditTime,        EditJD,      BtnShowJulian,
        BtnShowDate,         RadioGroupOrvanelType, RGLooseBondType, RGDateStyle, RGSignNames,
        ComboBoxStartSign,   SpinEditNumMajPeriods, ListBoxOrvanel};
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    // The first of the order has the focus when the window first becomes active.
    BtnCalculateOrvanel->setFocus();
}
