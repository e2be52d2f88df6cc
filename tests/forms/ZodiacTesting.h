#pragma once
// Shared steps of the main window's tests: the program started once per test
// executable on a fixed clock and the default format settings, the window put
// back into its start-up options, the inputs of a listing, and reading the lists
// and the command states.

#include "ToolWindowsTesting.h"
#include "app/Startup.h"
#include "appearance/Fonts.h"
#include "controls/RadioGroup.h"
#include "controls/SpinEdit.h"
#include "desktop/Application.h"
#include "desktop/Handlers.h"
#include "forms/Level3F.h"
#include "forms/ZodiacF.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"
#include "periods/Chronocrators.h"
#include "rtl/Clock.h"
#include "rtl/FormatSettings.h"
#include "support/FindWidgets.h"
#include "support/GuiTest.h"
#include "support/ListText.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

// "Now" for every test: 2024-06-15 12:34:56 local time.
inline TDateTime FixedNow() {
    return EncodeDateTime(2024, 6, 15, 12, 34, 56, 0);
}

// Shows the main window and makes it the active one (accelerators need that);
// false when it does not become active.
[[nodiscard]] inline bool ActivateMainWindow() {
    FormZodiac->show();
    FormZodiac->activateWindow();
    QApplication::setActiveWindow(FormZodiac);
    return QTest::qWaitForWindowActive(FormZodiac);
}

// Starts the program (its three windows) once, with the main window shown and
// active.
[[nodiscard]] inline bool StartProgramOnce() {
    if (FormZodiac == nullptr) {
        FormatSettings() = TFormatSettings();
        SetNowSource(FixedNow);
        StartProgram(*Application);
    }
    return ActivateMainWindow();
}

// The inputs of a listing, the start-up options by default.
struct TListingInput {
    int Year = 2000;
    int MonthIndex = 0;
    int Day = 1;
    QString Time = "12:00:00";
    int StartSign = 0;
    TYearType YearType = TYearType::Valens;
    int Majors = 6;
    int LooseBond = 1;
    int DateStyle = 1;
    int SignNames = 1;
    QString Name = "Time Lords";
};

// Writes the inputs into the window. Changing an option relists, as it does for
// the user; the date and time are written first so that relisting succeeds.
inline void EnterListingInput(const TListingInput& input) {
    TFormZodiac& form = *FormZodiac;
    form.SpinEditYear->SetValue(input.Year);
    form.ComboBoxMonth->setCurrentIndex(input.MonthIndex);
    form.SpinEditDay->SetValue(input.Day);
    form.EditTime->setText(input.Time);
    form.ComboBoxStartSign->setCurrentIndex(input.StartSign);
    form.SpinEditNumMajPeriods->SetValue(input.Majors);
    form.EditName->setText(input.Name);
    RunHandler([&] {
        form.RadioGroupOrvanelType->SetItemIndex(static_cast<int>(input.YearType));
        form.RGLooseBondType->SetItemIndex(input.LooseBond);
        form.RGDateStyle->SetItemIndex(input.DateStyle);
        form.RGSignNames->SetItemIndex(input.SignNames);
    });
}

// Puts the main window back to the start-up options with no listing shown, an
// empty hidden sub window, the design fonts and a fresh fake desktop; false when
// the main window does not become active again.
[[nodiscard]] inline bool ResetMainWindow() {
    EnterListingInput(TListingInput());
    TFormZodiac& form = *FormZodiac;
    form.BtnClearListClick();
    form.ListBoxOrvanel->setFont(PixelFont("MS Sans Serif", 13));
    form.ListBoxOrvanel->setPalette(QPalette());
    FormLevel3->hide();
    FormLevel3->ListBoxLevel3->Lines().Clear();
    if (ChartWindow() != nullptr) {
        ChartWindow()->hide();
    }
    form.BtnCalculateOrvanel->setFocus();
    FakeDesktop().Reset();
    return ActivateMainWindow();
}

inline QStringList Lines(const QAbstractItemView* list) {
    return ListLines(*list);
}

// Enters the inputs and presses "&List Orvanel" with the mouse; returns the list.
inline QStringList ListWith(const TListingInput& input) {
    EnterListingInput(input);
    FormZodiac->BtnClearListClick();
    QTest::mouseClick(FormZodiac->BtnCalculateOrvanel, Qt::LeftButton);
    return Lines(FormZodiac->ListBoxOrvanel);
}

// The start-up inputs with another start sign, year type and number of majors.
inline TListingInput Input(int startSign, TYearType yearType, int majors) {
    TListingInput input;
    input.StartSign = startSign;
    input.YearType = yearType;
    input.Majors = majors;
    return input;
}

// Lists eight majors from the largest year that converts, read as typed while its
// field has the focus: the eighth major runs past the last Julian Day that converts
// back, and the listing fails on the way.
inline void ListPastTheLastConvertibleDay() {
    EnterListingInput(Input(0, TYearType::Valens, 8));
    QTest::mouseClick(FormZodiac->SpinEditYear->Edit(), Qt::LeftButton);
    FormZodiac->SpinEditYear->Edit()->selectAll();
    QTest::keyClicks(FormZodiac->SpinEditYear->Edit(), "5874773");
    QTest::keyClick(FormZodiac, Qt::Key_L, Qt::AltModifier);
}

// Selects a line with the mouse and double-clicks it, as the user does.
inline void DoubleClickLine(int row) {
    QAbstractItemView* list = FormZodiac->ListBoxOrvanel;
    const QPoint point = LineRect(*list, row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
}

inline QStringList SubLines() {
    return Lines(FormLevel3->ListBoxLevel3);
}

inline QStringList Containing(const QStringList& lines, const QString& part) {
    QStringList found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&part](const QString& line) { return line.contains(part); });
    return found;
}

// The rows of the major lines.
inline std::vector<int> MajorRows(const QStringList& lines) {
    std::vector<int> rows;
    for (int row = 0; row < lines.size(); ++row) {
        if (lines[row].contains(" major and sub begin ")) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The enabled states of the listing commands.
struct TCommandStates {
    bool ListButton, ListItem, ClearButton, ClearItem, SubPeriods, Print1, Print2;
    bool operator==(const TCommandStates&) const = default;
};

inline TCommandStates CommandStates() {
    const TFormZodiac& f = *FormZodiac;
    return {f.BtnCalculateOrvanel->isEnabled(),
            f.ListOrvanel1->isEnabled(),
            f.BtnClearList->isEnabled(),
            f.ClearList1->isEnabled(),
            f.ListSubPeriods1->isEnabled(),
            f.Print1->isEnabled(),
            f.Print2->isEnabled()};
}

// The states of the seven listing commands after a listing, and after clearing.
inline constexpr TCommandStates Listed{false, false, true, true, true, true, true};
inline constexpr TCommandStates Cleared{true, true, false, false, false, false, false};

// The text the status line shows.
inline QString StatusLineText() {
    const auto labels = FormZodiac->StatusBar1->findChildren<QLabel*>();
    return labels.isEmpty() ? QString("(no status text)") : labels.first()->text();
}

// Runs the message loop after ending it through endProgram, with a failsafe that
// stops a loop which does not end by itself within 5 s. Returns whether it ended
// by itself with exit code 0.
inline bool MessageLoopEndsBy(const std::function<void()>& endProgram) {
    QTimer::singleShot(0, FormZodiac, endProgram);
    const TFailsafe failsafe;
    return Application->Run() == 0 && !failsafe.Fired();
}
