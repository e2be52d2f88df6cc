#pragma once
// The chart window: the birth data typed once (name, sex, local date and time,
// time zone, place, zodiac), the chart's Sun, Moon, Ascendant, planets, sect and
// seven Lots shown as a table as the fields change, and "&Use", which starts the
// main window's listing from the chosen Lot's sign.
//
// Made with the context of the window that opens it (the main window's, for
// "Start from &Chart ..."), and from then on only hidden and shown, so it keeps its
// fields while the program runs; more than one may exist. Bad input never reaches the error box:
// its message shows beside the results and "&Use" is disabled; nothing in the main window changes
// until "&Use". The date fields follow the main window's calendar and ranges; the time is read by
// the program's own time reader. "&Use" gives the context the local date and time of birth as typed
// (its listing has no time zone), and the chart itself is cast for the Universal Time of that local
// moment. The chart shown may be kept in the chart collection ("&Save") and another one opened from
// it.

#include "chart/Chart.h"
#include "chart/ChartRecord.h"
#include "desktop/KeptWindow.h"

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class TChartView;
class TChartWheel;
class TPlaceListModel;
class TRadioGroup;
class TSpinEdit;
class TToolContext;
struct TListingStart;
struct TUsedChart;

// What "&Use" and "&Save" say of a chart that has no zone yet.
inline constexpr const char* ChartNoZoneMessage =
    "The chart has no time zone yet: choose the birth place or a time zone";

// The atlas's place nearest to the coordinates typed, and its zone.
struct TNearbyPlace {
    QString Name;
    QString Zone;
    int DistanceKm = 0;
};

class TFormChart : public QWidget {
    Q_OBJECT
public:
    explicit TFormChart(TToolContext& context);

    // Shows the window, over the main window the first time, and brings it to the
    // front.
    void ShowForm();
    // Reads the fields and shows the chart, or the message of what cannot be read.
    void RefreshChart();
    void BtnChartUseClick();
    void BtnChartCloseClick();
    // Another Lot chosen: its row stands out.
    void RGChartLotClick();
    // The atlas (ChartFPlace.cpp): a match chosen fills the coordinates and the
    // zone; the nearest place's zone taken. Coordinates typed while no zone is
    // chosen take the nearest place's zone, and go on taking it as they are typed
    // until the user chooses one.
    void ChoosePlace(int row);
    void BtnChartNearestZoneClick();
    // The warning that the zone chosen is not the one the nearest place keeps;
    // empty when it is, or when the zone is no place's (Universal Time, local mean
    // time, a fixed offset).
    QString ZoneMismatch(const TNearbyPlace& nearby) const;

    // The chart collection (ChartFCollection.cpp). The window shows one chart at a
    // time: a stored one, or a new one that was never saved.
    // "&Save": stores the chart shown, a new one the first time, the same one after.
    void BtnChartSaveClick();
    // "Ne&w": empty birth data (name, date, time, place, coordinates, zone, notes;
    // the sex unknown) for a new chart, after the question on unsaved changes; the
    // zodiac and the Lot stay as chosen.
    void BtnChartNewClick();
    // "C&harts ...": the collection window.
    void BtnChartChartsClick();
    // Shows a stored chart after the question on unsaved changes; false when the
    // user cancels or the chart cannot be read.
    bool OpenChart(int64_t id);
    // The question on unsaved changes, asked only when there are any: true to go
    // on (saved, or not wanted), false for Cancel, which changes nothing.
    bool AskToSaveChanges();
    // Charts deleted from the collection: when the one shown is among them, it
    // stays in the window as a new chart with unsaved changes.
    void ChartsDeleted(const std::vector<int64_t>& ids);
    bool Modified() const { return FModified; }
    // The stored chart the window shows; Id 0 for a chart never saved.
    const TChartRecord& StoredChart() const { return FStored; }

    // The chart of the last refresh; empty when the fields cannot give one.
    const std::optional<TChart>& Chart() const { return FChart; }

    QLineEdit* EditChartName = nullptr;
    QComboBox* ComboBoxChartSex = nullptr;
    TSpinEdit* SpinEditChartYear = nullptr;
    QComboBox* ComboBoxChartMonth = nullptr;
    TSpinEdit* SpinEditChartDay = nullptr;
    QLineEdit* EditChartTime = nullptr;
    QComboBox* ComboBoxChartZone = nullptr;
    QLabel* LabelChartOffset = nullptr;
    QLabel* LabelChartZoneNote = nullptr;
    QLineEdit* EditChartPlace = nullptr;
    QListView* ListBoxChartPlaces = nullptr;
    QLineEdit* EditChartLatitude = nullptr;
    QLabel* LabelChartLatitude = nullptr;
    QLineEdit* EditChartLongitude = nullptr;
    QLabel* LabelChartLongitude = nullptr;
    QLabel* LabelChartNearest = nullptr;
    QPushButton* BtnChartNearestZone = nullptr;
    TRadioGroup* RGChartZodiac = nullptr;
    TRadioGroup* RGChartLot = nullptr;
    QLabel* LabelChartSect = nullptr;
    TChartView* ListBoxChart = nullptr;
    TChartWheel* WheelChart = nullptr;
    QCheckBox* CheckBoxWheelLots = nullptr;
    QCheckBox* CheckBoxWheelAspects = nullptr;
    QLabel* LabelChartMessage = nullptr;
    QPushButton* BtnChartUse = nullptr;
    QPushButton* BtnChartClose = nullptr;
    QPlainTextEdit* MemoChartNotes = nullptr;
    QPushButton* BtnChartSave = nullptr;
    QPushButton* BtnChartNew = nullptr;
    QPushButton* BtnChartCharts = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window (ChartFLayout.cpp).
    void CreateBirthFields();
    void CreatePlaceFields();
    void CreateChoices();
    void CreateResults();
    void ArrangeControls();
    void NameControls();
    void ConnectRefresh();
    void TakeEnteredStart();
    // The place, size, zodiac and Lot of the last run (ChartFKept.cpp), and their
    // keeping for the next.
    void KeepWindowState();
    // The atlas's controls (ChartFPlace.cpp), read on first use only.
    void CreateAtlasFields();
    void AddPlaceRows(QGridLayout* fields);
    void AddNearestRow(QGridLayout* fields);
    void ConnectAtlas();
    void SearchPlace();
    void PlacePlaceList();
    void ShowNearest();
    // The nearest place's line, or the warning on a zone it does not keep.
    void ShowNearestZone();
    std::optional<TNearbyPlace> NearbyPlace() const;
    // Chooses the zone's entry in the list; false when the list lacks it.
    bool TakeZone(const QString& zone);
    // The zone chosen; empty while none is.
    QString ZoneName() const;
    // Before "&Use": true when the zone agrees with the nearest place, or the user
    // starts from the chart after the question (asked once for each disagreement).
    bool ZoneConfirmed();
    // No matches listed and no nearest place offered, as for a place just chosen.
    void ForgetPlaceMatches();
    bool PlaceListKey(const QKeyEvent& key);
    // The collection's controls (ChartFCollection.cpp).
    void CreateCollectionControls();
    void PlaceCollectionControls(QBoxLayout* inputs, QBoxLayout* buttons);
    void ConnectCollectionControls();
    // The wheel beside the table (ChartFWheel.cpp).
    void CreateWheel();
    QWidget* TableAndWheel();
    void ShowWheel();
    // At a pole, where no chart is cast, the wheel shows the planets alone.
    void ShowPlanetsAtAPole();
    TChartRecord ReadRecord();
    void FillFields(const TChartRecord& chart);
    void ShowZone(const QString& zone);
    void ShowTitle();

    // The steps of a refresh: each throws the message of what it cannot read.
    double LocalJulianDay() const;
    TBirthMoment ReadMoment();
    void ShowChart(const TChart& chart);
    void ShowMessage(const QString& message);
    // The chart shown as "&Use" hands it on with start.
    TUsedChart UsedChart(const TListingStart& start) const;

    TToolContext& FContext;
    std::optional<TChart> FChart;
    TBirthMoment FMoment;
    bool FPlaced = false;
    TPlaceListModel* FPlaceModel = nullptr;
    // The nearest place to the coordinates typed; no zone when none is offered.
    TNearbyPlace FNearby;
    // The zone taken from the nearest place because none was chosen; empty once
    // the user or the atlas chooses one.
    QString FGuessedZone;
    // The disagreement of zone and place the user accepted at "&Use".
    QString FAcceptedMismatch;
    // Nothing typed since the window opened or "Ne&w": no message yet.
    bool FUntouched = true;
    TChartRecord FStored;
    bool FModified = false;
    bool FFilling = false;
    // The zone entry added for the chart shown (a fixed offset, or a zone this
    // system's database lacks); empty when none.
    QString FAddedZone;
    std::unique_ptr<TKeptWindow> FKeptWindow;
};
