// The main window as the Tools windows' context: what they take from it, read from
// its controls, and the way between them, through the Tools windows it holds.

#include "forms/ZodiacF.h"

#include "controls/RadioGroup.h"
#include "controls/SpinEdit.h"
#include "forms/ToolWindows.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"

#include <QComboBox>
#include <QLineEdit>

const QWidget* TFormZodiac::HostWindow() const {
    return this;
}

const TListingModel& TFormZodiac::Listing() const {
    // Handed out by reference, so that a Tools window can follow the signals of the very model the
    // list shows.
    return ListBoxOrvanel->Lines();
}

TListingSettings TFormZodiac::ListingSettings() const {
    // The values stand in the order of TListingSettings' fields. Only index 1 of the bond choice
    // gives true; index 0 or no selection gives false.
    return {YearType(), RGLooseBondType->ItemIndex() == 1, LineStyle(), MarkBasis()};
}

// FortuneSign keeps its default of -1, because the fields hold a start sign but no chart.
// MonthIndex is the combo box's own index, so March is 2.
TListingStart TFormZodiac::EnteredStart() const {
    TListingStart start;
    start.Name = EditName->text();
    start.Year = SpinEditYear->Value();
    start.MonthIndex = ComboBoxMonth->currentIndex();
    start.Day = SpinEditDay->Value();
    start.Time = EditTime->text();
    start.StartSign = ComboBoxStartSign->currentIndex();
    return start;
}

QStringList TFormZodiac::MonthNames() const {
    QStringList names;
    // Item order is kept, so a MonthIndex from EnteredStart finds its name at the same place in
    // this list.
    for (int month = 0; month < ComboBoxMonth->count(); ++month) {
        names.append(ComboBoxMonth->itemText(month));
    }
    return names;
}

void TFormZodiac::ShowListingLine(int32_t line) {
    ListBoxOrvanel->ShowLine(line);
}

void TFormZodiac::ShowCollectionWindow() {
    FToolWindows->ShowCollectionWindow();
}

void TFormZodiac::OpenStoredChart(int64_t id) {
    // Makes the chart window when there is none, unlike ChartSaved and ChartsDeleted, which reach
    // only existing windows.
    FToolWindows->OpenStoredChart(id);
}

void TFormZodiac::ChartSaved(int64_t id) {
    FToolWindows->ChartSaved(id);
}

void TFormZodiac::ChartsDeleted(const std::vector<int64_t>& ids) {
    FToolWindows->ChartsDeleted(ids);
}

void TFormZodiac::ChartUsed(const TUsedChart& chart, QWidget* from) {
    FToolWindows->ChartUsed(chart, from);
}

bool TFormZodiac::ListingFromChart() const {
    // Sign 0 is a valid sign, so it answers true; only a negative value, such as the initial -1,
    // means no chart.
    return FChartFortuneSign >= 0;
}

void TFormZodiac::ListingMomentChosen(double julianDay) {
    FToolWindows->ListingMomentChosen(julianDay);
}
