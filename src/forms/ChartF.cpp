/*
 * Turns the birth fields into a cast chart and hands that chart on to the listing. A refresh goes
 * through ReadMoment, which throws at the first field it cannot read; a chart goes to ShowChart, a
 * failure to ShowMessage, and these two switch BtnChartUse on and off. FChart has a value after a
 * refresh that succeeded and none after one that failed, so FMoment is meaningful just while
 * FChart has a value. "&Use" refreshes once more, settles the zone question, and then fills the
 * start and the used chart from the same fields.
 */
#include "forms/ChartF.h"

#include "appearance/Accessibility.h"
#include "calendar/DateTime.h"
#include "chart/Coordinates.h"
#include "chartviews/ChartModel.h"
#include "chartviews/ChartView.h"
#include "controls/RadioGroup.h"
#include "controls/SpinEdit.h"
#include "desktop/Application.h"
#include "desktop/Desktop.h"
#include "desktop/ScreenCentre.h"
#include "forms/DateFields.h"
#include "forms/ToolContext.h"
#include "periods/Releasing.h"
#include "rtl/Errors.h"
#include "rtl/TimeFormat.h"
#include "rtl/TimeText.h"
#include "zones/BirthZone.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstddef>

namespace {

// In the order of RGChartZodiac's items, whose index picks the entry. ShowChart relies on the same
// order when it tests for an index above 0.
const TZodiac Zodiacs[] = {TZodiac::Tropical, TZodiac::FaganBradley, TZodiac::Lahiri};

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The value a message quotes at its start ("'...' is not a valid time"), cut in
// its middle where it is long: a paste of thousands of characters cannot be read
// in a message, and would make it taller than the screen.
QString ShortenedQuote(const QString& message) {
    // A value of 100 characters keeps its first 30 and its last 9, which with the ellipsis makes
    // 40.
    constexpr qsizetype Longest = 40;
    // The last quote closes the value, so a quote typed inside it does not end it early.
    const qsizetype close = message.lastIndexOf('\'');
    if (!message.startsWith('\'') || close - 1 <= Longest) {
        return message;
    }
    const QString value = message.mid(1, close - 1);
    // Never half of a character that takes two UTF-16 units.
    const qsizetype head = Longest - 10 - (value.at(Longest - 11).isHighSurrogate() ? 1 : 0);
    const qsizetype tail = 9 - (value.at(value.size() - 9).isLowSurrogate() ? 1 : 0);
    return "'" + value.left(head) + QChar(0x2026) + value.right(tail) + message.mid(close);
}

} // namespace

void TFormChart::RefreshChart() {
    try {
        const TBirthMoment moment = ReadMoment();
        FChart = CastChart(moment);
        // Set after the cast has succeeded, so that it stays the moment FChart was cast for.
        FMoment = moment;
        ShowChart(*FChart);
    } catch (const Exception& error) {
        FChart.reset();
        ShowMessage(FUntouched ? QString() : Text(error.Message()));
        // Follows ShowMessage, which sets the wheel too.
        ShowPlanetsAtAPole();
    }
}

double TFormChart::LocalJulianDay() const {
    return ReadLocalJulianDay(*SpinEditChartYear, *ComboBoxChartMonth, *SpinEditChartDay,
                              *EditChartTime);
}

TBirthMoment TFormChart::ReadMoment() {
    // All four are emptied before anything is read: when a field throws, its own label and those
    // of later steps stay blank instead of showing the previous reading.
    for (QLabel* readBack :
         {LabelChartOffset, LabelChartZoneNote, LabelChartLatitude, LabelChartLongitude}) {
        ShowState(readBack, QString());
    }
    const double latitude = ReadLatitude(EditChartLatitude->text().toStdString());
    ShowState(LabelChartLatitude, Text(LatitudeText(latitude)));
    const double longitude = ReadLongitude(EditChartLongitude->text().toStdString());
    ShowState(LabelChartLongitude, Text(LongitudeText(longitude)));
    const double localJulianDay = LocalJulianDay();
    if (ZoneName().isEmpty()) {
        throw EConvertError(ChartNoZoneMessage);
    }
    // The longitude has to be read by now, as the zone reading takes it along with the local
    // moment.
    const TZoneReading zone = ReadBirthZoneAtPlace(localJulianDay, ZoneName(), longitude);
    ShowState(LabelChartOffset, zone.OffsetText);
    ShowState(LabelChartZoneNote, zone.Note);
    // With no item chosen the index is -1, which the bound turns into 0, the tropical zodiac.
    return TBirthMoment{zone.JulianDayUT, latitude, longitude,
                        Zodiacs[qBound(0, RGChartZodiac->ItemIndex(), 2)]};
}

void TFormChart::ShowChart(const TChart& chart) {
    LabelChartSect->setText(chart.Diurnal ? "Day chart" : "Night chart");
    // Said when the table takes the focus, as the caption is not.
    ListBoxChart->setAccessibleDescription(LabelChartSect->text());
    ListBoxChart->Model()->SetChart(chart, RGChartZodiac->ItemIndex() > 0);
    ListBoxChart->Model()->SetChosenLot(RGChartLot->ItemIndex());
    ShowWheel();
    ShowState(LabelChartMessage, QString());
    BtnChartUse->setEnabled(true);
}

void TFormChart::ShowMessage(const QString& message) {
    LabelChartSect->clear();
    ListBoxChart->setAccessibleDescription(QString());
    ListBoxChart->Model()->Clear();
    ShowWheel();
    ShowState(LabelChartMessage, ShortenedQuote(message));
    BtnChartUse->setEnabled(false);
}

void TFormChart::RGChartLotClick() {
    ListBoxChart->Model()->SetChosenLot(RGChartLot->ItemIndex());
}

void TFormChart::BtnChartUseClick() {
    // The start below is read from the fields, so the chart is cast from them again first; a
    // failure leaves FChart empty and its message in the window.
    RefreshChart();
    if (!FChart || !ZoneConfirmed()) {
        return;
    }
    TListingStart start;
    start.Name = EditChartName->text();
    start.Year = SpinEditChartYear->Value();
    start.MonthIndex = ComboBoxChartMonth->currentIndex();
    start.Day = SpinEditChartDay->Value();
    start.Time = Text(TimeToStr(StrToTime(EditChartTime->text().toStdString())));
    // LotSigns is indexed by the Lot group's item order; an index of -1 is taken as the first Lot.
    start.StartSign = FChart->LotSigns[static_cast<std::size_t>(
        std::clamp(RGChartLot->ItemIndex(), 0, KLotCount - 1))];
    start.FortuneSign = FChart->LotSign(TLot::Fortune);
    FContext.ChartUsed(UsedChart(start), this);
    hide();
    FContext.StartListingFrom(start);
}

TUsedChart TFormChart::UsedChart(const TListingStart& start) const {
    // FChart must hold a chart here; BtnChartUseClick has checked it before the call.
    TUsedChart used;
    used.Name = start.Name;
    used.Chart = *FChart;
    used.Moment = FMoment;
    // MonthIndex counts from 0 and the date from 1: March is index 2 and month 3.
    used.Birth = {start.Year, start.MonthIndex + 1, start.Day,
                  StrToTime(EditChartTime->text().toStdString())};
    used.Zone = ComboBoxChartZone->currentText();
    used.Place = EditChartPlace->text();
    // As the main window reads the start it is given.
    TDate date;
    date.DateToJulian(start.Year, start.MonthIndex + 1, start.Day);
    used.ListingStart = static_cast<double>(
        MomentJulianDay(date.GetJulianDay(), StrToTime(start.Time.toStdString())));
    used.Lot = std::clamp(RGChartLot->ItemIndex(), 0, KLotCount - 1);
    return used;
}

bool TFormChart::ZoneConfirmed() {
    const std::optional<TNearbyPlace> nearby = NearbyPlace();
    const QString mismatch = nearby ? ZoneMismatch(*nearby) : QString();
    // The accepted warning is compared by its text, so a different disagreement asks again.
    if (mismatch.isEmpty() || mismatch == FAcceptedMismatch) {
        return true;
    }
    if (Desktop().Ask(this, Application->Title(),
                      mismatch + ". Start from this chart in " + ZoneName() + " all the same?",
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        return false;
    }
    // Stored on Yes alone; after No the next "&Use" repeats the question.
    FAcceptedMismatch = mismatch;
    return true;
}

void TFormChart::BtnChartCloseClick() {
    hide();
}

void TFormChart::keyPressEvent(QKeyEvent* event) {
    if (!HideOnEscape(this, *event)) {
        QWidget::keyPressEvent(event);
    }
}
