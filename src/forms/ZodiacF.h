#pragma once
// The main window: every input of the program, the date entry (calendar date and
// time to Julian Day and back), the main listing of major and sub periods, the
// level 3 and 4 listing it writes into the sub-period window, the options that
// relist, the menus, the status line, font, help and printing.
//
// One instance, FormZodiac, created by the application as its main window. The
// constructor builds the window as designed (no handler runs); FormCreate then
// sets the start-up state. Handlers read the controls, call the calendar and
// period layers and write the results; an error ends the handler and reaches the
// application's error box, leaving what the handler had written.

#include "forms/ToolContext.h"
#include "listing/Marks.h"

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QPushButton;
class QStatusBar;
class TChronocrator;
class TDate;
class TFontDialog;
class TListingView;
class TPrintDialog;
class TRadioGroup;
class TSpinEdit;
class TToolWindows;

// The main window is the Tools windows' context (ZodiacFContext.cpp).
class TFormZodiac : public QMainWindow, public TToolContext {
    Q_OBJECT
public:
    TFormZodiac();
    // Runs FormDestroy.
    ~TFormZodiac() override;
    // Takes the inner size before the first showing where the frame is known then.
    void setVisible(bool visible) override;

    // Start-up and date entry.
    void FormCreate();
    void FormDestroy();
    void GetCurrentDateTime();
    void DisableClearListButtons();
    // The status line shows the application's current hint text.
    void ShowHint();
    void BtnShowJulianClick();
    void BtnShowDateClick();
    void SpinEditDayEnter();

    // The main listing and the level 3 and 4 listing.
    void BtnCalculateOrvanelClick();
    void BtnClearListClick();
    void DoMajorHeader();
    void DoSubHeader();
    // The line style that RGDateStyle and RGSignNames select; a listing keeps the
    // style it was made in.
    TLineStyle LineStyle() const;
    // The year type that RadioGroupOrvanelType selects.
    TYearType YearType() const;
    void ListBoxOrvanelDblClick();
    // Lists the level 3 and 4 periods of a line of the main list (from the first
    // data line on) in the sub-period window; other lines only empty it.
    void ListSubPeriodsOfLine(int32_t line) override;
    void ListSubPeriods1Click();
    void ListBoxOrvanelMouseMove();

    // Options, menus, font, help, printing and the end of the program.
    void Modern1Click();
    void Egyptian1Click();
    void Valens1Click();
    void RadioGroupOrvanelTypeClick();
    void ShortSignNames1Click();
    void LongSignNames1Click();
    void RGSignNamesClick();
    void RGDateStyleClick();
    void Font1Click();
    void Contents1Click();
    void Print1Click();
    void About1Click();
    void Exit1Click();

    // The Tools menu (ZodiacFTools.cpp): features beyond the designed menus.
    void StartFromChart1Click();
    // Sets the name, date, time and start sign, clears a shown listing and lists.
    void StartListingFrom(const TListingStart& start) override;
    // Shows or hides the marks of both lists.
    void MarkPeaks1Click();
    // Selects and shows the main list's line whose period contains now.
    void GoToNow1Click();
    // Lists the level 3 and 4 periods of the main list's current line, as a
    // double-click on it does (Return on the list too); a header line lists nothing.
    void SubPeriodsOfLine1Click();
    // Saves the main list in the format the file dialog's filter chooses.
    void SaveListing1Click();
    // Prints the main list with what it was computed from and page numbers.
    void PrintWithHeading1Click();
    TListingSource ListingSource() const override;
    // Takes the marks of both lists against the clock's present moment.
    void RefreshNow();
    // What the marks of the lists are taken against: the reference sign of the main
    // listing and the clock's present moment.
    TMarkBasis MarkBasis() const;
    void Timeline1Click();
    void Charts1Click();
    void TimeLords1Click();

    // The Tools windows' context (ZodiacFContext.cpp).
    const QWidget* HostWindow() const override;
    const TListingModel& Listing() const override;
    TListingSettings ListingSettings() const override;
    TListingStart EnteredStart() const override;
    QStringList MonthNames() const override;
    void ShowListingLine(int32_t line) override;
    void ShowCollectionWindow() override;
    void OpenStoredChart(int64_t id) override;
    void ChartSaved(int64_t id) override;
    void ChartUsed(const TUsedChart& chart, QWidget* from) override;
    bool ListingFromChart() const override;
    void ListingMomentChosen(double julianDay) override;
    void ChartsDeleted(const std::vector<int64_t>& ids) override;

    QGroupBox* GroupBox1 = nullptr;
    QComboBox* ComboBoxMonth = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* ComboBoxStartSign = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* ListOrvanel1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Ed1 = nullptr;
    QAction* Modern1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* About1 = nullptr;
    QPushButton* BtnShowJulian = nullptr;
    TSpinEdit* SpinEditDay = nullptr;
    TSpinEdit* SpinEditYear = nullptr;
    TRadioGroup* RadioGroupOrvanelType = nullptr;
    QPushButton* BtnShowDate = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* EditJD = nullptr;
    TSpinEdit* SpinEditNumMajPeriods = nullptr;
    QLabel* Label5 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* BtnClearList = nullptr;
    QPushButton* BtnCalculateOrvanel = nullptr;
    QPushButton* BtnExit = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    TFontDialog* FontDialog1 = nullptr;
    QAction* Font1 = nullptr;
    QAction* ClearList1 = nullptr;
    QAction* Valens1 = nullptr;
    QAction* Egyptian1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Print1 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* EditName = nullptr;
    TPrintDialog* PrintDialog1 = nullptr;
    TListingView* ListBoxOrvanel = nullptr;
    QAction* Contents1 = nullptr;
    QAction* N4 = nullptr;
    QLineEdit* EditTime = nullptr;
    QLabel* Label12 = nullptr;
    TRadioGroup* RGLooseBondType = nullptr;
    TRadioGroup* RGDateStyle = nullptr;
    TRadioGroup* RGSignNames = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* ListSubPeriods1 = nullptr;
    QAction* N5 = nullptr;
    QMenu* View1 = nullptr;
    QAction* ShortSignNames2 = nullptr;
    QAction* LongSignNames2 = nullptr;
    QAction* Print2 = nullptr;
    QMenu* Tools1 = nullptr;
    QAction* StartFromChart1 = nullptr;
    QAction* Charts1 = nullptr;
    QAction* N6 = nullptr;
    QAction* MarkPeaks1 = nullptr;
    QAction* GoToNow1 = nullptr;
    QAction* SubPeriodsOfLine1 = nullptr;
    QAction* SaveListing1 = nullptr;
    QAction* PrintWithHeading1 = nullptr;
    QAction* Timeline1 = nullptr;
    QAction* TimeLords1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Building the window as designed (ZodiacFLayout.cpp, ZodiacFMenus.cpp).
    void CreateDateEntry();
    void CreateOptions();
    void CreateStartBlock();
    void CreatePanel();
    void CreateList();
    void CreateStatusBar();
    void ArrangeControls();
    void CreateMainMenu();
    void CreateEditAndViewMenus();
    void CreatePopupMenu();
    void CreateToolsMenu();
    void CreateDialogs();
    void SetControlHints();
    // Accessible names after the labels, which keep their buddies as designed.
    void NameControls();
    void SetTabOrder();
    void ConnectHandlers();
    void ConnectMenuHandlers();
    void PlaceWindow();
    QSize OuterSize() const;
    // Gives the window its designed outer size around a frame of the given size.
    void FitFrame(const QSize& frame);

    // The command states of a finished listing, and of a cleared one.
    void SetListingCommands(bool listed);
    void SelectYearType(QAction* chosen, QAction* first, QAction* second, TYearType yearType);
    void SelectSignNames(int32_t index);
    // Opens PopupMenu1 at the main list's current line, for the keyboard.
    void PopupAtCurrentLine();
    // Whether the mouse is over no line of the main list: there the view would
    // clear the selection.
    bool IsBelowTheLines(const QMouseEvent& mouse) const;
    // The selected line of the main list, -1 when none is.
    int32_t ListItemIndex() const;

    // Holds the inputs in the left column; the list fills the rest.
    QWidget* FInputColumn = nullptr;
    QLabel* FStatusText = nullptr;
    bool FPlaced = false;
    // The outer size, measured once when the window is built.
    QSize FOuterSize;
    // FormCreate made ShowHint the application's hint handler.
    bool FShowsHints = false;
    std::unique_ptr<TDate> FDate;
    std::unique_ptr<TChronocrator> FChronocrator;
    // The sign the peaks count from: the start sign, or the Lot of Fortune's sign of
    // a chart the listing was started from (FChartFortuneSign until the list is
    // cleared).
    int32_t FMarkReference = 0;
    int32_t FChartFortuneSign = -1;
    // What the shown listing was computed from, taken when it is listed.
    TListingSource SourceOfFields() const;
    TListingSource FListingSource;
    // The Tools menu's windows, each made on its first use.
    std::unique_ptr<TToolWindows> FToolWindows;
};

extern TFormZodiac* FormZodiac;
