// The time lords' window: the moment read, and the time lords, the profection, the
// transits and the wheel it holds.

#include "forms/TimeLordsF.h"

#include "chart/Bodies.h"
#include "chart/Coordinates.h"
#include "chartviews/ChartWheel.h"
#include "controls/SpinEdit.h"
#include "forms/DateFields.h"
#include "listing/EntryDate.h"
#include "listing/Marks.h"
#include "listing/TimeLords.h"
#include "rtl/Clock.h"
#include "rtl/Errors.h"
#include "rtl/TimeFormat.h"
#include "zones/BirthZone.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTimeZone>
#include <QTreeWidget>
#include <cmath>

namespace {

constexpr double KSecondsPerDay = 86400.0;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The present moment in UT: the program's clock, less this computer's offset at
// that moment.
double NowUT() {
    const double local = JulianDayOfDateTime(Now());
    constexpr double UnixEpoch = 2440587.5;
    const QDateTime asRead = QDateTime::fromMSecsSinceEpoch(
        std::llround((local - UnixEpoch) * KSecondsPerDay * 1000.0), QTimeZone::utc());
    const QDateTime clock(asRead.date(), asRead.time());
    return local - clock.offsetFromUtc() / KSecondsPerDay;
}

// A Julian Day of today resolves some 40 microseconds: what lies this close past a
// whole second is that second.
constexpr double KSecondNoise = 1e-4;

// The Julian Day of the first whole second of the local clock at or after
// localJulianDay.
double WholeSecondOnOrAfter(double localJulianDay) {
    const double midnight = std::floor(localJulianDay - 0.5) + 0.5;
    const double seconds = (localJulianDay - midnight) * KSecondsPerDay;
    return midnight + std::ceil(seconds - KSecondNoise) / KSecondsPerDay;
}

} // namespace

void TFormTimeLords::SetChart(const TUsedChart& chart, QWidget* from) {
    const bool first = !FChart;
    FChart = chart;
    if (FChartWindow != from) {
        if (FChartWindow != nullptr) {
            disconnect(FChartWindow, &QObject::destroyed, this, nullptr);
        }
        FChartWindow = from;
        if (from != nullptr) {
            connect(from, &QObject::destroyed, this, [this] {
                FChart.reset();
                ShowNoChart();
            });
        }
    }
    WheelLords->SetChart(chart.Chart);
    ShowTitle();
    if (first) {
        SetMomentUT(NowUT());
    }
    RefreshLords();
}

void TFormTimeLords::ShowTitle() {
    setWindowTitle("Time Lords - " + (FChart ? FChart->Name : QString("No chart")));
}

void TFormTimeLords::ShowNoChart() {
    ShowTitle();
    ListViewTimeLords->clear();
    ListViewTransits->clear();
    LabelLordsProfection->clear();
    WheelLords->Clear();
    FTransits.reset();
    LabelLordsMessage->setText("No chart: use a chart from the chart window (Start from Chart) "
                               "to see its time lords.");
}

void TFormTimeLords::SetMomentUT(double julianDayUT) {
    // The fields hold whole seconds: the moment is taken up to the next one, so that
    // a period's start shown in them still lies in that period.
    const double local = LocalJulianDayOf(julianDayUT, FChart->Zone, FChart->Moment.Longitude);
    const TLocalMoment moment = LocalMomentOf(WholeSecondOnOrAfter(local));
    // One refresh for the whole moment, not one a field.
    const QSignalBlocker day(SpinEditLordsDay->Edit());
    const QSignalBlocker month(ComboBoxLordsMonth);
    const QSignalBlocker year(SpinEditLordsYear->Edit());
    const QSignalBlocker time(EditLordsTime);
    SpinEditLordsYear->SetValue(moment.Year);
    ComboBoxLordsMonth->setCurrentIndex(moment.Month - 1);
    SpinEditLordsDay->SetValue(moment.Day);
    EditLordsTime->setText(Text(FormatDateTime("hh:nn:ss", moment.TimeOfDay)));
}

void TFormTimeLords::BtnLordsNowClick() {
    if (!FChart) {
        return;
    }
    SetMomentUT(NowUT());
    RefreshLords();
}

void TFormTimeLords::ListingMomentChosen(double julianDay) {
    if (!FChart || !FContext.ListingFromChart()) {
        return; // a listing started by hand leaves the moment alone
    }
    SetMomentUT(julianDay - (FChart->ListingStart - FChart->Moment.JulianDayUT));
    RefreshLords();
}

void TFormTimeLords::RefreshLords() {
    if (!FChart) {
        return;
    }
    try {
        const double local = ReadLocalJulianDay(*SpinEditLordsYear, *ComboBoxLordsMonth,
                                                *SpinEditLordsDay, *EditLordsTime);
        const double ut =
            ReadBirthZoneAtPlace(local, FChart->Zone, FChart->Moment.Longitude).JulianDayUT;
        FTransits = CastTransits(ut, FChart->Moment.Zodiac);
        ShowMoment(ut, local);
    } catch (const Exception& error) {
        // The last good state stays shown.
        LabelLordsMessage->setText(Text(error.Message()));
    }
}

void TFormTimeLords::ShowMoment(double julianDayUT, double localJulianDay) {
    LabelLordsMessage->clear();
    WheelLords->SetTransits(FTransits);
    if (julianDayUT < FChart->Moment.JulianDayUT) {
        LabelLordsMessage->setText(
            "The moment lies before the birth: only the transits are shown.");
        ListViewTimeLords->clear();
        LabelLordsProfection->clear();
        WheelLords->SetReleasing({}, {});
        ShowTransits({});
        return;
    }
    ShowLords(julianDayUT, localJulianDay);
}
