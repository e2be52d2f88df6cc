#pragma once
// Charts for the collection's tests: a plain one, and texts that try to break a
// database or a view.

#include "chart/ChartRecord.h"

#include <QString>
#include <QStringList>

// A London chart named name, its moment i days after 1900-01-01, each sex in turn
// (the first unknown).
TChartRecord SampleChart(const QString& name, int i = 0);

// Names to store verbatim: quotes, semicolons, SQL, 100,000 characters, NUL,
// right-to-left marks, characters beyond the basic plane.
QStringList HostileTexts();

// Every field of a chart, doubles to their last bit, for comparisons that show
// what differs.
QString ChartText(const TChartRecord& chart);
