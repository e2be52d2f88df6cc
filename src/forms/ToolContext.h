#pragma once
// What a Tools window is handed when it is made: the main window's listing with the
// settings it was made in, the start its fields hold, starting a listing, the names
// it shows, and the way to the other Tools windows. A Tools window names neither the
// main window nor its controls, so that more than one of a kind can exist and each
// can be made with another context (a test's, a benchmark's).

#include "chart/Chart.h"
#include "chart/Profection.h"
#include "exports/ListingSource.h"
#include "listing/LineText.h"
#include "listing/Marks.h"
#include "periods/Chronocrators.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QWidget;
class TListingModel;

// What a listing starts from when another window supplies it: the name, the
// date (month index 0..11) and time text of the main window, and the start sign.
struct TListingStart {
    QString Name;
    int32_t Year = 0;
    int32_t MonthIndex = 0;
    int32_t Day = 1;
    QString Time;
    int32_t StartSign = 0;
    // The Lot of Fortune's sign, which the marks count the peaks from; -1 without a chart.
    int32_t FortuneSign = -1;
};

// The settings the main window lists in: a listing's lines follow them.
struct TListingSettings {
    TYearType YearType = TYearType::Modern;
    // The bond option: loosed after every twelfth major too ("Always"), or not.
    bool LooseBondAlways = true;
    TLineStyle Style;
    TMarkBasis Marks{0, 0.0};
};

// A chart as a chart window's "&Use" hands it on: the birth data, the chart, and
// the start its listing counts from.
struct TUsedChart {
    QString Name;
    TChart Chart;
    TBirthMoment Moment;
    // The local date and time of birth in the chart's zone.
    TLocalMoment Birth;
    QString Zone;
    QString Place;
    // The listing's start, in the birth's own clock, as the main window reads it.
    double ListingStart = 0.0;
    // The Lot (a TLot index) the listing starts from.
    int32_t Lot = 0;
};

class TToolContext {
public:
    virtual ~TToolContext() = default;

    // The window the Tools windows first open over and are sized against.
    virtual const QWidget* HostWindow() const = 0;

    // The main listing: its model signals every new listing, relisting and clearing.
    virtual const TListingModel& Listing() const = 0;
    virtual TListingSettings ListingSettings() const = 0;
    // What the main listing was computed from, as it was listed.
    virtual TListingSource ListingSource() const = 0;
    // The name, date, time and start sign the main window's fields hold now.
    virtual TListingStart EnteredStart() const = 0;
    // The month names of the main window's date, January first.
    virtual QStringList MonthNames() const = 0;
    // Takes start into the main window's fields and lists from it.
    virtual void StartListingFrom(const TListingStart& start) = 0;
    // Selects and shows a line of the main list (its header lines counted).
    virtual void ShowListingLine(int32_t line) = 0;
    // Lists the level 3 and 4 periods of a line of the main list, as its double-click does.
    virtual void ListSubPeriodsOfLine(int32_t line) = 0;

    // The other Tools windows.
    virtual void ShowCollectionWindow() = 0;
    // Shows a stored chart in the chart window.
    virtual void OpenStoredChart(int64_t id) = 0;
    // A chart window's "&Use": the chart the listing is about to start from, and the
    // window it comes from.
    virtual void ChartUsed(const TUsedChart& chart, QWidget* from) = 0;
    // Whether the listing was started from a chart's "&Use" (and not cleared since).
    virtual bool ListingFromChart() const = 0;
    // A moment chosen in the listing's clock (a timeline bar's start).
    virtual void ListingMomentChosen(double julianDay) = 0;
    // A chart saved, or charts deleted, from one Tools window: the others follow.
    virtual void ChartSaved(int64_t id) = 0;
    virtual void ChartsDeleted(const std::vector<int64_t>& ids) = 0;
};
