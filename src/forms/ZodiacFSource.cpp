// What the main listing is computed from, for the files and printouts that name it:
// the fields as they are when it is listed, and the chart it was started from.

#include "forms/ZodiacF.h"

#include "controls/RadioGroup.h"
#include "forms/ChartSource.h"
#include "forms/ToolWindows.h"

#include <QComboBox>
#include <QLineEdit>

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
