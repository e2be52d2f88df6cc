#pragma once
// The chart window: the birth data typed once (name, local date and time, time
// zone, place, zodiac), the chart's Sun, Moon, Ascendant, planets, sect and seven
// Lots shown as a table as the fields change, and "&Use", which starts the main
// window's listing from the chosen Lot's sign.
//
// One instance, FormChart, created when "Start from &Chart ..." first opens it and
// from then on only hidden and shown, so it keeps its fields while the program
// runs. Bad input never reaches the error box: its message shows beside the
// results and "&Use" is disabled; nothing in the main window changes until "&Use".
// The date fields follow the main window's calendar and ranges; the time is read
// by the program's own time reader. "&Use" gives the main window the local date
// and time of birth as typed (its listing has no time zone), and the chart itself
// is cast for the Universal Time of that local moment.

#include "chart/Chart.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TChartView;
class TRadioGroup;
class TSpinEdit;

class TFormChart : public QWidget {
    Q_OBJECT
public:
    TFormChart();

    // Shows the window, over the main window the first time, and brings it to the
    // front.
    void ShowForm();
    // Reads the fields and shows the chart, or the message of what cannot be read.
    void RefreshChart();
    void BtnChartUseClick();
    void BtnChartCloseClick();
    // Another Lot chosen: its row stands out.
    void RGChartLotClick();

    // The chart of the last refresh; empty when the fields cannot give one.
    const std::optional<TChart>& Chart() const { return FChart; }

    QLineEdit* EditChartName = nullptr;
    TSpinEdit* SpinEditChartYear = nullptr;
    QComboBox* ComboBoxChartMonth = nullptr;
    TSpinEdit* SpinEditChartDay = nullptr;
    QLineEdit* EditChartTime = nullptr;
    QComboBox* ComboBoxChartZone = nullptr;
    QLabel* LabelChartOffset = nullptr;
    QLabel* LabelChartZoneNote = nullptr;
    QLineEdit* EditChartLatitude = nullptr;
    QLabel* LabelChartLatitude = nullptr;
    QLineEdit* EditChartLongitude = nullptr;
    QLabel* LabelChartLongitude = nullptr;
    TRadioGroup* RGChartZodiac = nullptr;
    TRadioGroup* RGChartLot = nullptr;
    QLabel* LabelChartSect = nullptr;
    TChartView* ListBoxChart = nullptr;
    QLabel* LabelChartMessage = nullptr;
    QPushButton* BtnChartUse = nullptr;
    QPushButton* BtnChartClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Building the window (ChartFLayout.cpp).
    void CreateBirthFields();
    void CreatePlaceFields();
    void CreateChoices();
    void CreateResults();
    void ArrangeControls();
    void NameControls();
    void ConnectRefresh();
    void TakeMainWindowFields();

    // The steps of a refresh: each throws the message of what it cannot read.
    double LocalJulianDay() const;
    TBirthMoment ReadMoment();
    void ShowChart(const TChart& chart);
    void ShowMessage(const QString& message);

    std::optional<TChart> FChart;
    bool FPlaced = false;
};

extern TFormChart* FormChart;
