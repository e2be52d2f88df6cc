/*
 * Turns a chart handed on by the chart window into the plain data that headings need, and builds
 * on it a listing's source that starts from the chosen Lot's sign.
 */
#include "forms/ChartSource.h"

#include "calendar/DateTime.h"
#include "chart/Lots.h"
#include "periods/Releasing.h"

#include <algorithm>

TSourceChart SourceChartOf(const TUsedChart& used) {
    TSourceChart chart;
    chart.Year = used.Birth.Year;
    chart.Month = used.Birth.Month;
    chart.Day = used.Birth.Day;
    chart.TimeOfDay = used.Birth.TimeOfDay;
    chart.Zone = used.Zone.toStdString();
    // A birth at 13:00 on a clock one hour ahead is cast for 12:00 UT, giving 1/24 of a day;
    // clocks behind UT give a negative offset.
    TDate date;
    date.DateToJulian(used.Birth.Year, used.Birth.Month, used.Birth.Day);
    // The birth clock's offset: the local moment less the moment the chart is cast for.
    chart.UtOffsetDays = static_cast<double>(
        MomentJulianDay(date.GetJulianDay(), used.Birth.TimeOfDay) - used.Moment.JulianDayUT);
    chart.Place = used.Place.trimmed().toStdString();
    chart.Latitude = used.Moment.Latitude;
    chart.Longitude = used.Moment.Longitude;
    chart.Zodiac = used.Moment.Zodiac;
    // The index is bounded before it is used in LotSigns: -1 becomes 0.
    chart.Lot = std::clamp(used.Lot, 0, KLotCount - 1);
    chart.LotSign = used.Chart.LotSigns[static_cast<std::size_t>(chart.Lot)];
    return chart;
}

TListingSource ChartListingSource(const TUsedChart& used, const TListingSettings& settings) {
    TListingSource source;
    source.Name = used.Name.toStdString();
    source.Chart = SourceChartOf(used);
    source.StartSign = source.Chart->LotSign;
    source.YearType = settings.YearType;
    source.LooseBondAlways = settings.LooseBondAlways;
    return source;
}
