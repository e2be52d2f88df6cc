#pragma once
// Charts for the collection's benchmarks.

#include "aaf/ChartMoment.h"
#include "chart/ChartRecord.h"

#include <random>
#include <string>
#include <vector>

// Charts with names, places and notes of the mix a practice has.
inline std::vector<TChartRecord> ManyCharts(int count, unsigned seed) {
    static const char* const First[] = {"Jane", "John", "Mar\u00EDa", "J\u00FCrgen", "Aisha",
                                        "Wei",  "Olga", "Pierre",     "Sven",        "Lucia"};
    static const char* const Last[] = {"Doe",    "Smith",    "M\u00FCller", "Garc\u00EDa",
                                       "Rossi",  "Nakamura", "Novak",       "Dubois",
                                       "Larsen", "Kowalski"};
    static const char* const Places[] = {"London, United Kingdom",
                                         "Z\u00FCrich, Switzerland",
                                         "New York, United States",
                                         "Krak\u00F3w, Poland",
                                         "Kyoto, Japan",
                                         "Lyon, France"};
    std::mt19937 random(seed);
    std::vector<TChartRecord> charts;
    for (int i = 0; i < count; ++i) {
        TChartRecord chart;
        chart.Name = std::string(Last[random() % 10]) + " " + std::to_string(i) + ", " +
                     First[random() % 10];
        chart.Year = 1900 + static_cast<int>(random() % 120);
        chart.Month = 1 + static_cast<int>(random() % 12);
        chart.Day = 1 + static_cast<int>(random() % 28);
        chart.TimeOfDay = static_cast<double>(random() % 86400) / 86400.0;
        chart.Zone = "UTC+01:00";
        chart.LatitudeText = "47\u00B022'N";
        chart.LongitudeText = "8\u00B033'E";
        chart.Latitude = 47.0 + 22.0 / 60.0;
        chart.Longitude = 8.0 + 33.0 / 60.0;
        chart.Place = Places[random() % 6];
        chart.Notes = "Client since " + std::to_string(2000 + random() % 25) + ". Asked about " +
                      (random() % 2 == 0 ? "career." : "relationships.");
        chart.JulianDayUT = MomentAtOffset(ChartLocalJulianDay(chart), 3600.0);
        charts.push_back(chart);
    }
    return charts;
}
