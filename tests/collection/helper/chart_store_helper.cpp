// A second running copy of the collection for the tests: saves charts one by one,
// or imports many in one transaction, and says on standard output what it has
// committed, so that a test can run two at once or kill one half-way.
//
//   chart_store_helper save <file> <count> <name prefix>   ("saved <id>" after each commit; 0 =
//   forever) chart_store_helper import <file> <saved> <imported>    ("saved <id>" each, then
//   "importing <n>")

#include "collection/ChartStore.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

TChartRecord Chart(const QString& name, int i) {
    TChartRecord chart;
    chart.Name = name.toStdString();
    chart.Year = 1900 + i % 100;
    chart.Day = 1 + i % 28;
    chart.TimeOfDay = (i % 1440) / 1440.0;
    chart.LatitudeText = "51N30";
    chart.LongitudeText = "0W07";
    chart.Latitude = 51.5;
    chart.Longitude = -7.0 / 60.0;
    chart.Place = "London, GB";
    chart.Notes = std::string(200, 'n');
    chart.JulianDayUT = 2415020.5 + i;
    return chart;
}

void Said(const char* what, long long value) {
    std::printf("%s %lld\n", what, value);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 5) {
        return 2;
    }
    const QString mode = argv[1];
    TChartStore store(QString::fromLocal8Bit(argv[2]));
    if (!store.Open()) {
        std::fprintf(stderr, "%s\n", store.Message().toLocal8Bit().constData());
        return 1;
    }
    const int count = QString(argv[3]).toInt();
    const QString prefix = mode == "save" ? QString(argv[4]) : QString("saved");
    for (int i = 0; count == 0 || i < count; ++i) {
        TChartRecord chart = Chart(QString("%1 %2").arg(prefix).arg(i), i);
        store.Save(chart);
        Said("saved", chart.Id);
    }
    if (mode == "import") {
        std::vector<TChartRecord> charts;
        const int imported = QString(argv[4]).toInt();
        for (int i = 0; i < imported; ++i) {
            charts.push_back(Chart(QString("imported %1").arg(i), i));
        }
        store.Import(charts, [](int done) {
            Said("importing", done);
            return true;
        });
        Said("imported", imported);
    }
    return 0;
}
