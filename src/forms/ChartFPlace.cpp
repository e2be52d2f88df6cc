// The chart window's place name: the full name of the birth place, kept with a
// stored chart, shown above the coordinates.

#include "forms/ChartF.h"

#include "desktop/Accessibility.h"

#include <QLineEdit>

void TFormChart::CreatePlaceName() {
    EditChartPlace = new QLineEdit(this);
    EditChartPlace->setObjectName("EditChartPlace");
    NameAfter(EditChartPlace, "Birth place");
}
