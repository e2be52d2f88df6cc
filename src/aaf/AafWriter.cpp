#include "aaf/AafWriter.h"

#include "aaf/AafFields.h"
#include "aaf/AafNames.h"
#include "aaf/AafText.h"
#include "aaf/ChartMoment.h"
#include "chart/ZoneOffset.h"

#include <algorithm>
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
        if (!TrimAaf(chart.Source).empty()) {
            FOut.Text += "#SRC:" + Field(chart.Source, false) + LineEnd;
        }
    }

private:
    // The kinds of change one field had.
    struct TChanges {
        bool LineBreaks = false;
        bool Spaces = false;
        bool Commas = false;
        bool LeadingHash = false;
    };

    void Count(const TChanges& changes) {
        FOut.LineBreaks += changes.LineBreaks ? 1 : 0;
        FOut.Spaces += changes.Spaces ? 1 : 0;
        FOut.Commas += changes.Commas ? 1 : 0;
        FOut.LeadingHashes += changes.LeadingHash ? 1 : 0;
        const bool any =
            changes.LineBreaks || changes.Spaces || changes.Commas || changes.LeadingHash;
        FOut.ChangedFields += any ? 1 : 0;
    }

    // The text as a field: white space around it removed, and what the format
    // cannot hold replaced.
    std::string Field(const std::string& text, bool noCommas = true) {
        TChanges changes;
        std::string field = TrimAaf(text);
        // What the trimming left out: line breaks, or other white space.
        const size_t kept = field.empty() ? 0 : text.find(field);
        for (const std::string_view cut : {std::string_view(text).substr(0, kept),
                                           std::string_view(text).substr(kept + field.size())}) {
            const bool breaks = cut.find_first_of("\r\n") != std::string_view::npos;
            changes.LineBreaks = changes.LineBreaks || breaks;
            changes.Spaces =
                changes.Spaces || cut.find_first_not_of("\r\n") != std::string_view::npos;
        }
        for (size_t i = 0; i < field.size(); ++i) {
            if (i == 0 && field[i] == '#') {
                field[i] = ';';
                changes.LeadingHash = true;
            } else if (noCommas && field[i] == ',') {
                field[i] = ';';
                changes.Commas = true;
            } else if (field[i] == '\n' || field[i] == '\r') {
                field[i] = ' ';
                changes.LineBreaks = true;
            }
        }
        Count(changes);
        return field;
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
        FOut.Text += "#A93:" + Unknown(Field(name.Surname)) + "," + Unknown(Field(name.First)) +
                     "," + AafSexField(chart.Sex) + "," + date + "," + Unknown(Field(place)) + "," +
                     Unknown(Field(country)) + LineEnd;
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

    // The notes, line by line. The reader ends a line at LF, CR LF or CR alone and
    // keeps no empty line, so a CR and an empty line are line breaks changed.
    void WriteNotes(const std::string& notes) {
        const bool lines = notes.find_first_of("\r\n") != std::string::npos;
        TChanges changes;
        changes.LineBreaks = notes.find('\r') != std::string::npos;
        bool first = true;
        for (size_t start = 0; start <= notes.size();) {
            const size_t end = std::min(notes.find_first_of("\r\n", start), notes.size());
            const std::string_view raw = std::string_view(notes).substr(start, end - start);
            start = end + (notes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
            std::string line = TrimAaf(raw);
            changes.Spaces = changes.Spaces || line.size() != raw.size();
            if (line.empty()) {
                changes.LineBreaks = changes.LineBreaks || lines;
                continue;
            }
            if (line[0] == '#') {
                line[0] = ';';
                changes.LeadingHash = true;
            }
            FOut.Text += (first ? "#COM:" : "") + line + LineEnd;
            first = false;
        }
        Count(changes);
    }

    // "*" stands for an empty field.
    static std::string Unknown(std::string field) { return field.empty() ? "*" : field; }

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

namespace {

// "1,234" for 1234, as the program's reports write counts.
std::string Grouped(int32_t count) {
    std::string digits = std::to_string(count);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    return digits;
}

} // namespace

std::string AafChangesText(const TAafWriting& writing) {
    if (writing.ChangedFields == 0) {
        return {};
    }
    const std::pair<int32_t, const char*> kinds[] = {
        {writing.LineBreaks, "line breaks in "},
        {writing.Spaces, "leading or trailing spaces in "},
        {writing.Commas, "commas in "},
        {writing.LeadingHashes, "a leading # in "}};
    std::string text = Grouped(writing.ChangedFields) +
                       (writing.ChangedFields == 1 ? " field" : " fields") +
                       " changed, as AAF cannot hold them:";
    const char* separator = " ";
    for (const auto& [count, kind] : kinds) {
        if (count > 0) {
            text += separator + std::string(kind) + Grouped(count);
            separator = ", ";
        }
    }
    return text;
}
