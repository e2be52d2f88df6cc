#include "support/ChartSamples.h"

TChartRecord SampleChart(const QString& name, int i) {
    TChartRecord chart;
    chart.Name = name.toStdString();
    chart.Sex = static_cast<TChartSex>(i % static_cast<int>(ChartSexCaptions.size()));
    chart.Year = 1900 + i / 365;
    chart.Month = 1 + i % 12;
    chart.Day = 1 + i % 28;
    chart.TimeOfDay = (i % 1440) / 1440.0;
    chart.Zone = "Europe/London";
    chart.LatitudeText = "51\u00B030'N";
    chart.LongitudeText = "0\u00B007'W";
    chart.Latitude = 51.5;
    chart.Longitude = -7.0 / 60.0;
    chart.Place = "London, England, United Kingdom";
    chart.Notes = "Client since 2019.\nAsked about career.";
    chart.Source = "From the client";
    chart.JulianDayUT = 2415020.5 + i;
    return chart;
}

QStringList HostileTexts() {
    return {"O'Brien \"the quoted\"; a; b",
            "Robert'); DROP TABLE charts;--",
            "x' OR '1'='1",
            QString(100000, QChar('w')),
            QString("before") + QChar(0) + "after",
            QString::fromUtf8("\u202Eright-to-left\u202C \u05E9\u05DC\u05D5\u05DD \u200F!"),
            QString::fromUtf8("\U0001F600 \u00E9\u0301 %s %n \\ \\0"),
            "   "};
}

QString ChartText(const TChartRecord& c) {
    const auto exact = [](double value) { return QString::number(value, 'g', 17); };
    return QStringList{QString::number(c.Id),
                       QString::fromStdString(c.Name),
                       ChartSexCaption(c.Sex),
                       QString("%1-%2-%3").arg(c.Year).arg(c.Month).arg(c.Day),
                       exact(c.TimeOfDay),
                       QString::fromStdString(c.Zone),
                       QString::fromStdString(c.LatitudeText),
                       QString::fromStdString(c.LongitudeText),
                       exact(c.Latitude),
                       exact(c.Longitude),
                       QString::fromStdString(c.Place),
                       QString::fromStdString(c.Zodiac),
                       QString::fromStdString(c.Lot),
                       QString::fromStdString(c.Notes),
                       QString::fromStdString(c.Source),
                       exact(c.JulianDayUT),
                       QString::number(c.CreatedMs),
                       QString::number(c.ChangedMs)}
        .join(" | ");
}
