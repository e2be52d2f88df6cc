#pragma once
// The time lords' window: for the chart a chart window's "&Use" last started the
// listing from, the time lords of any moment (levels 1 to 4 from Fortune, Spirit and
// the chosen Lot, from the listings' own walks, in the main window's year type, bond
// option, date style and sign names), the year's annual profection, the transits,
// and a wheel with the natal chart inside, the transits around it and the moment's
// L1 and L2 signs of the chosen Lot shaded, the peak signs marked.
//
// The moment is typed in the chart's zone (the program's calendar) and read as the
// chart window reads its birth; the transits are cast for its Universal Time, the
// time lords found at it in the birth's own clock, the one the listing counts in.
// Every change shows at once; a moment that cannot be read or lies outside the
// ephemeris is told beside the fields, the last good state staying shown. Before
// the birth only the transits are shown. While the listing comes from this chart,
// a timeline bar's click and "Go to Now" set the moment.
//
// Made with its context on first use, then only hidden and shown. When the chart
// window the chart came from is closed for good, it says "No chart" until a chart is
// used again.

#include "desktop/KeptWindow.h"
#include "forms/ToolContext.h"
#include "periods/Chronocrators.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QPainter;
class QRectF;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TChartWheel;
class TSpinEdit;

class TFormTimeLords : public QWidget {
    Q_OBJECT
public:
    explicit TFormTimeLords(TToolContext& context);

    void ShowForm();
    // The chart to show, from the chart window from; the moment stays, or is now
    // for the first chart.
    void SetChart(const TUsedChart& chart, QWidget* from);
    bool HasChart() const { return FChart.has_value(); }
    // Sets the moment to a Julian Day of the listing's clock, while the listing comes
    // from this chart.
    void ListingMomentChosen(double julianDay);
    // "&Now": the moment is the present one.
    void BtnLordsNowClick();
    // Reads the moment and shows what it holds.
    void RefreshLords();

    // Writes the wheel as PNG (side pixels square) or SVG, whole or not at all, the
    // heading in the picture's title (PNG "Title", SVG <title>, its lines joined by
    // "; "); throws EFileError as saving a listing does (TimeLordsFSave.cpp).
    void SaveWheelPng(const QString& path, int side) const;
    void SaveWheelSvg(const QString& path) const;
    void BtnLordsSaveClick();
    // Prints the window's contents on one page (TimeLordsFPrint.cpp); the same page
    // on A4 as a PDF document.
    void BtnLordsPrintClick();
    QByteArray PrintoutPdf() const;

    TSpinEdit* SpinEditLordsDay = nullptr;
    QComboBox* ComboBoxLordsMonth = nullptr;
    TSpinEdit* SpinEditLordsYear = nullptr;
    QLineEdit* EditLordsTime = nullptr;
    QPushButton* BtnLordsNow = nullptr;
    QLabel* LabelLordsMessage = nullptr;
    QTreeWidget* ListViewTimeLords = nullptr;
    QLabel* LabelLordsProfection = nullptr;
    QTreeWidget* ListViewTransits = nullptr;
    TChartWheel* WheelLords = nullptr;
    QCheckBox* CheckBoxWheelLots = nullptr;
    QCheckBox* CheckBoxWheelAspects = nullptr;
    QPushButton* BtnLordsSave = nullptr;
    QPushButton* BtnLordsPrint = nullptr;
    QPushButton* BtnLordsClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Building the window (TimeLordsF.cpp).
    void CreateMomentFields();
    void CreateResults();
    void ArrangeControls();
    void ConnectControls();
    // The moment and what it holds (TimeLordsFMoment.cpp).
    void SetMomentUT(double julianDayUT);
    void ShowMoment(double julianDayUT, double localJulianDay);
    void ShowLords(double julianDayUT, double localJulianDay);
    // The profection's label; its sign joins signs.
    void ShowProfection(double localJulianDay, std::vector<std::pair<QString, int32_t>>& signs);
    // The transits' rows; signs: the moment's releasing and profected signs (0..11)
    // with the names the "In" column gives them.
    void ShowTransits(const std::vector<std::pair<QString, int32_t>>& signs);
    void ShowNoChart();
    void ShowTitle();
    // What the window was computed from, as saved files and headed printouts name
    // it: the chart's heading lines and the moment (TimeLordsFPrint.cpp).
    QStringList HeadingLines() const;
    // The heading in one line, a saved picture's title (TimeLordsFSave.cpp).
    QString PictureTitle() const;
    // The printout: its text lines above the wheel, and the page.
    QStringList PrintedLines() const;
    void PaintPrintout(QPainter& painter, const QRectF& area) const;

    TToolContext& FContext;
    bool FPlaced = false;
    // Its place and size between runs.
    std::unique_ptr<TKeptWindow> FKeptWindow;
    std::optional<TUsedChart> FChart;
    QPointer<QWidget> FChartWindow;
    TChronocrator FChronocrator;
    // The transits of the last moment shown.
    std::optional<std::array<TBodyPlace, KBodyCount>> FTransits;
};
