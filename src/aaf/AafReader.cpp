#include "aaf/AafReader.h"

#include "aaf/AafFields.h"
#include "aaf/AafNames.h"
#include "aaf/AafText.h"
#include "aaf/ChartMoment.h"
#include "chart/Coordinates.h"
#include "chart/ZoneOffset.h"

#include <cmath>
#include <cstdio>
#include <optional>

std::string TAafMessage::Text() const {
    return "line " + std::to_string(Line) + ": " + Reason;
}

namespace {

// The chunks of one record that make its chart.
struct TRawRecord {
    int32_t Line = 0;
    std::string A93;
    std::optional<std::string> B93;
    std::string Comment;
    std::string Source;
    bool InSubHoroscope = false;
    // The line of a second #B93 of the record's own, which makes it bad; 0 if none.
    int32_t SecondB93 = 0;
};

std::string Known(const std::string& field) {
    return field == "*" ? std::string() : field;
}

std::string Joined(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) {
        return first + second;
    }
    return first + ", " + second;
}

std::vector<std::string> Fields(const std::string& text, const char* chunk, size_t count) {
    std::vector<std::string> fields = SplitAafFields(text);
    if (fields.size() != count) {
        throw EAafField(std::string("the ") + chunk + " chunk has " +
                        std::to_string(fields.size()) + " fields, not " + std::to_string(count));
    }
    return fields;
}

// The zone of a record and its offset in seconds east.
struct TZone {
    std::string Name;
    double Offset = 0.0;
};

TZone FixedZone(int64_t offset) {
    if (offset <= -86400 || offset >= 86400) {
        throw EAafField("the Julian Day is more than a day away from the local time");
    }
    const auto seconds = static_cast<int32_t>(offset);
    return {seconds == 0 ? std::string("Universal Time") : FixedZoneName(seconds),
            static_cast<double>(seconds)};
}

std::string DateTimeText(const TChartRecord& chart) {
    const auto seconds = static_cast<int64_t>(std::llround(chart.TimeOfDay * 86400.0));
    char text[80];
    std::snprintf(text, sizeof text, "%d.%d.%d %d:%02d:%02d", chart.Day, chart.Month, chart.Year,
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

class TRecordReader {
public:
    TRecordReader(const TRawRecord& raw, std::vector<TAafMessage>& notices)
        : FRaw(raw), FNotices(notices) {}

    TChartRecord Read() {
        if (FRaw.SecondB93 != 0) {
            throw EAafField("the record has a second #B93 chunk, on line " +
                            std::to_string(FRaw.SecondB93));
        }
        const std::vector<std::string> a = Fields(FRaw.A93, "#A93", 7);
        FChart.Name = JoinChartName(Known(a[0]), Known(a[1]));
        FChart.Place = Joined(Known(a[5]), Known(a[6]));
        const std::optional<TAafDate> date = ReadAafDate(a[3]);
        const std::optional<int32_t> time = ReadAafTime(a[4]);
        if (!FRaw.B93) {
            throw EAafField("the record has no #B93 chunk, so its place is not known");
        }
        const std::vector<std::string> b = Fields(*FRaw.B93, "#B93", 5);
        const std::optional<double> julianDay = ReadAafJulianDay(b[0]);
        ReadPlace(b[1], b[2]);
        const std::optional<int32_t> zone = ReadAafZone(b[3]);
        const TAafSummerTime summer = ReadAafSummerTime(b[4]);
        if (date && time) {
            FChart.Year = date->Year;
            FChart.Month = date->Month;
            FChart.Day = date->Day;
            FChart.TimeOfDay = static_cast<double>(static_cast<long double>(*time) / 86400000.0L);
        }
        const TZone chosen = ZoneOf(zone, summer, julianDay, date && time);
        FChart.Zone = chosen.Name;
        TakeMoment(chosen, julianDay, date.has_value(), time.has_value());
        FChart.Notes = Known(FRaw.Comment);
        FChart.Source = Known(FRaw.Source);
        // Last: a bad record has no notice.
        ReadSex(a[2]);
        return FChart;
    }

private:
    // A type the format does not know leaves the chart's sex unknown, with a notice:
    // the rest of the record is good.
    void ReadSex(const std::string& field) {
        const std::optional<TChartSex> sex = ReadAafSex(field);
        FChart.Sex = sex.value_or(TChartSex::Unknown);
        if (!sex) {
            FNotices.push_back({FRaw.Line, "the type " + field +
                                               " is none of m, f, w, e, l, o; the chart's sex "
                                               "is unknown"});
        }
    }

    void ReadPlace(const std::string& latitudeField, const std::string& longitudeField) {
        const std::optional<std::string> latitude = ReadAafLatitude(latitudeField);
        const std::optional<std::string> longitude = ReadAafLongitude(longitudeField);
        if (!latitude || !longitude) {
            throw EAafField(std::string("the ") + (latitude ? "longitude" : "latitude") +
                            " is not given");
        }
        FChart.LatitudeText = *latitude;
        FChart.LongitudeText = *longitude;
        FChart.Latitude = ReadLatitude(*latitude);
        FChart.Longitude = ReadLongitude(*longitude);
    }

    TZone ZoneOf(const std::optional<int32_t>& zone, const TAafSummerTime& summer,
                 const std::optional<double>& julianDay, bool dateAndTime) const {
        if (summer.LocalMeanTime) {
            return {"Local mean time", FChart.Longitude * 240.0};
        }
        if (zone) {
            return FixedZone(*zone + int64_t{3600} * summer.Hours);
        }
        if (julianDay && dateAndTime) {
            return FixedZone(std::llround((ChartLocalJulianDay(FChart) - *julianDay) * 86400.0));
        }
        if (julianDay) {
            return {"Universal Time", 0.0};
        }
        throw EAafField("neither the zone offset nor the Julian Day is given");
    }

    void TakeMoment(const TZone& zone, const std::optional<double>& julianDay, bool date,
                    bool time) {
        if (date && time) {
            const double written = MomentAtOffset(ChartLocalJulianDay(FChart), zone.Offset);
            if (julianDay && std::fabs(*julianDay - written) * 86400.0 > 1.0) {
                const std::string was = DateTimeText(FChart);
                TakeJulianDay(*julianDay, zone);
                FNotices.push_back({FRaw.Line, "the Julian Day does not match " + was + " (" +
                                                   zone.Name + "); the chart takes its " +
                                                   DateTimeText(FChart)});
            }
        } else if (julianDay) {
            TakeJulianDay(*julianDay, zone);
        } else {
            throw EAafField(date ? "the time is not given" : "the date is not given");
        }
        FChart.JulianDayUT = MomentAtOffset(ChartLocalJulianDay(FChart), zone.Offset);
    }

    void TakeJulianDay(double julianDay, const TZone& zone) {
        if (!SetChartLocalTime(FChart, julianDay + zone.Offset / 86400.0)) {
            throw EAafField("the Julian Day's local date is outside the years -4712..10000");
        }
    }

    const TRawRecord& FRaw;
    std::vector<TAafMessage>& FNotices;
    TChartRecord FChart;
};

void Take(TRawRecord& record, const TAafChunk& chunk) {
    if (chunk.Id == "SUB") {
        record.InSubHoroscope = true;
    }
    if (record.InSubHoroscope) {
        return;
    }
    if (chunk.Id == "B93" && !record.B93) {
        record.B93 = chunk.Text;
    } else if (chunk.Id == "B93" && record.SecondB93 == 0) {
        record.SecondB93 = chunk.Line;
    } else if (chunk.Id == "COM") {
        record.Comment = record.Comment.empty() ? chunk.Text : record.Comment + "\n" + chunk.Text;
    } else if (chunk.Id == "SRC") {
        record.Source = record.Source.empty() ? chunk.Text : record.Source + " " + chunk.Text;
    }
}

void Finish(const TRawRecord& record, TAafReading& reading) {
    try {
        reading.Charts.push_back(TRecordReader(record, reading.Notices).Read());
        reading.ChartLines.push_back(record.Line);
    } catch (const Exception& error) {
        reading.BadRecords.push_back({record.Line, error.Message()});
    }
}

} // namespace

TAafReading ReadAaf(std::string_view file) {
    TAafReading reading;
    std::optional<TRawRecord> open;
    // Whether a chunk before the first #A93 was reported: the rest go with it.
    bool orphaned = false;
    for (const TAafChunk& chunk : SplitAafChunks(file)) {
        if (chunk.Id == "A93") {
            if (open) {
                Finish(*open, reading);
            }
            open = TRawRecord{chunk.Line, chunk.Text, std::nullopt, {}, {}, false, 0};
        } else if (open) {
            Take(*open, chunk);
        } else if ((chunk.Id == "B93" || chunk.Id == "COM") && !orphaned) {
            reading.BadRecords.push_back(
                {chunk.Line, "the #" + chunk.Id + " chunk has no #A93 chunk before it"});
            orphaned = true;
        }
    }
    if (open) {
        Finish(*open, reading);
    }
    return reading;
}
