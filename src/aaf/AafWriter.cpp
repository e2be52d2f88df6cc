#include "aaf/AafWriter.h"

#include "aaf/AafNames.h"
#include "aaf/AafText.h"
#include "aaf/ChartMoment.h"
#include "chart/ZoneOffset.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr const char* LineEnd = "\r\n";

class TRecordWriter {
public:
    explicit TRecordWriter(TAafWriting& out) : FOut(out) {}

    void Write(const TChartRecord& chart) {
        FOut.Text += LineEnd;
        WriteA93(chart);
        WriteB93(chart);
        WriteNotes(chart.Notes);
        const std::string source = TrimAaf(chart.Source);
        if (!source.empty()) {
            FOut.Text += "#SRC:" + Clean(source, false) + LineEnd;
        }
    }

private:
    // The text as a field: white space around it removed, and what the format
    // cannot hold replaced.
    std::string Field(const std::string& text) {
        const std::string trimmed = TrimAaf(text);
        return trimmed.empty() ? std::string("*") : Clean(trimmed, true);
    }

    std::string Clean(std::string text, bool noCommas) {
        bool changed = false;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool lineBreak = text[i] == '\n' || text[i] == '\r';
            if ((noCommas && text[i] == ',') || (i == 0 && text[i] == '#')) {
                text[i] = ';';
                changed = true;
            } else if (lineBreak) {
                text[i] = ' ';
                changed = true;
            }
        }
        FOut.ChangedFields += changed ? 1 : 0;
        return text;
    }

    void WriteA93(const TChartRecord& chart) {
        const TAafName name = SplitChartName(chart.Name);
        const size_t last = chart.Place.rfind(", ");
        const std::string place = chart.Place.substr(0, last);
        const std::string country = last == std::string::npos ? "" : chart.Place.substr(last + 2);
        const auto seconds = std::llround(chart.TimeOfDay * 86400.0);
        // The reform's first day, 1582-10-15, is the Julian Day 2299160.5 at midnight.
        const bool julian = ChartLocalJulianDay(chart) - chart.TimeOfDay < 2299160.5;
        char date[64];
        std::snprintf(date, sizeof date, "%d.%d.%d%c,%lld:%02lld:%02lld", chart.Day, chart.Month,
                      chart.Year, julian ? 'j' : 'g', seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
        FOut.Text += "#A93:" + Field(name.Surname) + "," + Field(name.First) + ",*," + date + "," +
                     Field(place) + "," + Field(country) + LineEnd;
    }

    // Whole units, the unit's mark, minutes, and ":seconds" only where there are
    // any: "53n25", "2w55:30", "1he00", "0he21:48".
    static std::string Sexagesimal(long long seconds, const std::string& mark) {
        char minutes[32];
        if (seconds % 60 == 0) {
            std::snprintf(minutes, sizeof minutes, "%02lld", seconds / 60 % 60);
        } else {
            std::snprintf(minutes, sizeof minutes, "%02lld:%02lld", seconds / 60 % 60,
                          seconds % 60);
        }
        return std::to_string(seconds / 3600) + mark + minutes;
    }

    static std::string Angle(double value, char positive, char negative) {
        const long long seconds = std::llround(std::fabs(value) * 3600.0);
        return Sexagesimal(seconds, {value < 0.0 && seconds != 0 ? negative : positive});
    }

    static std::string Offset(int64_t offset) {
        return Sexagesimal(std::llabs(static_cast<long long>(offset)), offset < 0 ? "hw" : "he");
    }

    void WriteB93(const TChartRecord& chart) {
        const bool localMean = chart.Zone == "Local mean time";
        const std::optional<int32_t> fixed = ReadFixedZoneName(chart.Zone);
        int64_t offset = 0;
        if (localMean) {
            offset = std::llround(chart.Longitude * 240.0);
        } else if (fixed) {
            offset = *fixed;
        } else if (chart.Zone != "Universal Time") {
            offset = std::llround((ChartLocalJulianDay(chart) - chart.JulianDayUT) * 86400.0);
        }
        char julianDay[32];
        std::snprintf(julianDay, sizeof julianDay, "%013.5f", chart.JulianDayUT);
        FOut.Text += std::string("#B93:") + julianDay + "," + Angle(chart.Latitude, 'n', 's') +
                     "," + Angle(chart.Longitude, 'e', 'w') + "," + Offset(offset) + "," +
                     (localMean ? "m" : "0") + LineEnd;
    }

    void WriteNotes(const std::string& notes) {
        bool first = true;
        size_t start = 0;
        while (start <= notes.size()) {
            size_t end = notes.find('\n', start);
            end = end == std::string::npos ? notes.size() : end;
            std::string line = TrimAaf(std::string_view(notes).substr(start, end - start));
            start = end + 1;
            if (line.empty()) {
                continue;
            }
            if (line[0] == '#') {
                line[0] = ';';
                ++FOut.ChangedFields;
            }
            FOut.Text += (first ? "#COM:" : "") + line + LineEnd;
            first = false;
        }
    }

    TAafWriting& FOut;
};

} // namespace

TAafWriting WriteAaf(const std::vector<TChartRecord>& charts) {
    TAafWriting out;
    out.Text = std::string("#: Charts written by Zodiacal Orvanel") + LineEnd;
    TRecordWriter writer(out);
    for (const TChartRecord& chart : charts) {
        writer.Write(chart);
    }
    return out;
}
