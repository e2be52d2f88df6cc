// What the main listing is computed from, for the files and printouts that name it:
// the fields as they are when it is listed, and the chart it was started from.

#include "forms/ZodiacF.h"

#include "calendar/DateTime.h"
#include "controls/RadioGroup.h"
#include "forms/ToolWindows.h"
#include "periods/Releasing.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace {

TSourceChart SourceChartOf(const TUsedChart& used) {
    TSourceChart chart;
    chart.Year = used.Birth.Year;
    chart.Month = used.Birth.Month;
    chart.Day = used.Birth.Day;
    chart.TimeOfDay = used.Birth.TimeOfDay;
    chart.Zone = used.Zone.toStdString();
    TDate date;
    date.DateToJulian(used.Birth.Year, used.Birth.Month, used.Birth.Day);
    // The birth clock's offset: the local moment less the moment the chart is cast for.
    chart.UtOffsetDays = static_cast<double>(
        MomentJulianDay(date.GetJulianDay(), used.Birth.TimeOfDay) - used.Moment.JulianDayUT);
    chart.Place = used.Place.trimmed().toStdString();
    chart.Latitude = used.Moment.Latitude;
    chart.Longitude = used.Moment.Longitude;
    chart.Zodiac = used.Moment.Zodiac;
    chart.Lot = std::clamp(used.Lot, 0, KLotCount - 1);
    chart.LotSign = used.Chart.LotSigns[static_cast<std::size_t>(chart.Lot)];
    return chart;
}

} // namespace

TListingSource TFormZodiac::SourceOfFields() const {
    TListingSource source;
    source.Name = EditName->text().toStdString();
    source.StartSign = ComboBoxStartSign->currentIndex();
    source.YearType = YearType();
    source.LooseBondAlways = RGLooseBondType->ItemIndex() == 1;
    const std::optional<TUsedChart>& used = FToolWindows->UsedChart();
    if (FChartFortuneSign >= 0 && used) {
        source.Chart = SourceChartOf(*used);
    }
    return source;
}

TListingSource TFormZodiac::ListingSource() const {
    return FListingSource;
}
