// Writing AAF: the record's exact form, what a field cannot hold and the count of
// such changes, and a round trip of a few thousand random charts.

#include "aaf/AafWriter.h"
#include "aaf/AafReader.h"
#include "aaf/AafText.h"
#include "aaf/ChartMoment.h"
#include "chart/Coordinates.h"
#include "chart/ZoneOffset.h"

#include <gtest/gtest.h>

#include <random>

void PrintTo(const TChartRecord& c, std::ostream* out) {
    *out << "{" << c.Name << " | " << ChartSexCaption(c.Sex) << " | " << c.Year << "-" << c.Month
         << "-" << c.Day << " " << c.TimeOfDay << " | " << c.Zone << " | " << c.LatitudeText << " "
         << c.LongitudeText << " | " << c.Place << " | " << c.Notes << " | " << c.Source << " | "
         << c.Zodiac << " " << c.Lot << " | " << std::to_string(c.JulianDayUT) << "}";
}

namespace {

TChartRecord London() {
    TChartRecord chart;
    chart.Name = "Doe, Jane";
    chart.Year = 1990;
    chart.Month = 2;
    chart.Day = 1;
    chart.TimeOfDay = 0.5 + 30.0 / 1440.0 + 15.0 / 86400.0;
    chart.Zone = "UTC-03:30";
    chart.LatitudeText = "47 34 N";
    chart.Latitude = ReadLatitude(chart.LatitudeText);
    chart.LongitudeText = "52 43 10 W";
    chart.Longitude = ReadLongitude(chart.LongitudeText);
    chart.Place = "St. John's, Newfoundland, CDN";
    chart.Notes = "First line, with a comma\n\n  # not a chunk\nlast";
    chart.Source = "Birth certificate";
    chart.Zodiac = "Sidereal Lahiri";
    chart.Lot = "Spirit";
    chart.JulianDayUT = MomentAtOffset(ChartLocalJulianDay(chart), -3.5 * 3600);
    return chart;
}

TEST(AafWriter, WritesTheRecordWithCrlfAndCountsWhatItChanged) {
    const TAafWriting written = WriteAaf({London()});
    EXPECT_EQ(written.Text, "#: Charts written by Zodiacal Orvanel\r\n"
                            "\r\n"
                            "#A93:Doe,Jane,*,1.2.1990g,12:30:15,St. John's; Newfoundland,CDN\r\n"
                            "#B93:2447924.16684,47n34,52w43:10,3hw30,0\r\n"
                            "#COM:First line, with a comma\r\n"
                            "; not a chunk\r\n"
                            "last\r\n"
                            "#SRC:Birth certificate\r\n");
    EXPECT_EQ(written.ChangedFields, 2);
}

// The type field after the names: each kind's letter, "*" for unknown.
TEST(AafWriter, WritesEachSexAsTheTypesLetter) {
    const std::pair<TChartSex, const char*> letters[] = {
        {TChartSex::Unknown, "*"}, {TChartSex::Male, "m"},    {TChartSex::Female, "f"},
        {TChartSex::Event, "e"},   {TChartSex::Country, "l"}, {TChartSex::Organisation, "o"}};
    for (const auto& [sex, letter] : letters) {
        TChartRecord chart = London();
        chart.Sex = sex;
        const std::string text = WriteAaf({chart}).Text;
        EXPECT_NE(text.find("\r\n#A93:Doe,Jane," + std::string(letter) + ",1.2.1990g,"),
                  std::string::npos)
            << ChartSexCaption(sex) << ": " << text;
    }
}

TEST(AafWriter, NamesAndPlacesWithoutTheirSecondPartAndLocalMeanTime) {
    TChartRecord chart = London();
    chart.Name = "#Event";
    chart.Place = "";
    chart.Zone = "Local mean time";
    chart.Year = 1500;
    chart.Notes.clear();
    chart.Source.clear();
    chart.JulianDayUT = MomentAtOffset(ChartLocalJulianDay(chart), chart.Longitude * 240.0);
    const TAafWriting written = WriteAaf({chart});
    const std::vector<TAafChunk> chunks = SplitAafChunks(written.Text);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(SplitAafFields(chunks[1].Text),
              (std::vector<std::string>{";Event", "*", "*", "1.2.1500j", "12:30:15", "*", "*"}));
    EXPECT_EQ(SplitAafFields(chunks[2].Text).back(), "m");
    EXPECT_EQ(written.ChangedFields, 1);
}

// Each kind of change AAF needs, counted once a field and said in the report.
struct TChangeCase {
    const char* Name;
    const char* ChartName;
    const char* Place;
    const char* Notes;
    const char* Source;
    int32_t ChangedFields;
    const char* Text;
};

void PrintTo(const TChangeCase& c, std::ostream* out) {
    *out << c.Name;
}

class AafWriterChanges : public testing::TestWithParam<TChangeCase> {};

TEST_P(AafWriterChanges, AreCountedByFieldAndKind) {
    const TChangeCase& c = GetParam();
    TChartRecord chart = London();
    chart.Name = c.ChartName;
    chart.Place = c.Place;
    chart.Notes = c.Notes;
    chart.Source = c.Source;
    const TAafWriting written = WriteAaf({chart});
    EXPECT_EQ(written.ChangedFields, c.ChangedFields);
    EXPECT_EQ(AafChangesText(written), c.Text);
    // What was written reads back as one good record.
    EXPECT_EQ(ReadAaf(written.Text).Charts.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AafWriterChanges,
    testing::Values(
        TChangeCase{"Nothing", "Doe, Jane", "Paris, F", "one\ntwo", "Registry", 0, ""},
        TChangeCase{"LineBreakInAName", "Doe, Jane\nMary", "Paris, F", "", "", 1,
                    "1 field changed, as AAF cannot hold them: line breaks in 1"},
        TChangeCase{"SpacesAroundPlaceAndName", " Doe , Jane", "Paris , F", "", "", 2,
                    "2 fields changed, as AAF cannot hold them: leading or trailing spaces in 2"},
        TChangeCase{"Commas", "Doe, Jane, Jr.", "Rue A, 7, Paris, F", "a, b", "", 2,
                    "2 fields changed, as AAF cannot hold them: commas in 2"},
        TChangeCase{"LeadingHashes", "#1, Jane", "Paris, F", "", "#7", 2,
                    "2 fields changed, as AAF cannot hold them: a leading # in 2"},
        TChangeCase{"NotesOfEveryKindAreOneField", "Doe, Jane", "Paris, F", "a\r\n  #b\n\nc", "", 1,
                    "1 field changed, as AAF cannot hold them: line breaks in 1, leading or "
                    "trailing spaces in 1, a leading # in 1"},
        TChangeCase{"EveryKind", "#Doe\n, Jane", "Rue A, 7 , F", "x\n", "", 3,
                    "3 fields changed, as AAF cannot hold them: line breaks in 2, leading or "
                    "trailing spaces in 1, commas in 1, a leading # in 1"},
        TChangeCase{"SpacesOnly", "   , Jane", "Paris, F", "", "", 1,
                    "1 field changed, as AAF cannot hold them: leading or trailing spaces in 1"}));

TEST(AafWriterChanges, ManyAreCountedWithThousandsGrouped) {
    TChartRecord chart = London();
    chart.Notes.clear();
    const std::vector<TChartRecord> charts(1234, chart);
    EXPECT_EQ(AafChangesText(WriteAaf(charts)),
              "1,234 fields changed, as AAF cannot hold them: commas in 1,234");
}

// A text of random words without commas, from letters that need more than ASCII too.
std::string RandomText(std::mt19937& random, int words) {
    static const std::vector<std::string> Parts = {
        "a",      "Jane",       "M\u00FCller", "\u00E9t\u00E9", "\u05D3\u05D5\u05D3",
        "O'Neil", "x;y",        "St.",         "\u4E1C\u4EAC",  "-",
        "\"q\"",  "Z\u00FCrich"};
    std::string text;
    for (int i = 0; i < words; ++i) {
        text += (i > 0 ? " " : "") + Parts[random() % Parts.size()];
    }
    return text;
}

TChartRecord RandomChart(std::mt19937& random) {
    TChartRecord chart;
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // "Surname, First" and a surname alone come back as they are; a name in spoken
    // order comes back as "Surname, First" (AafNamesTest).
    chart.Name = below(2) == 0
                     ? RandomText(random, 1 + below(2)) + ", " + RandomText(random, 1 + below(2))
                     : RandomText(random, 1);
    chart.Sex = static_cast<TChartSex>(below(static_cast<int>(ChartSexCaptions.size())));
    chart.Year = -3000 + below(6000);
    chart.Month = 1 + below(12);
    chart.Day = 1 + below(28);
    if (chart.Year == 1582 && chart.Month == 10) {
        chart.Day = 20;
    }
    chart.TimeOfDay =
        static_cast<double>(static_cast<long double>(below(86400) * 1000) / 86400000.0L);
    const auto angle = [&](int degrees, char positive, char negative) {
        const int seconds = below(degrees * 3600 + 1);
        char text[48];
        std::snprintf(text, sizeof text, "%d\u00B0%02d'%02d\"%c", seconds / 3600, seconds / 60 % 60,
                      seconds % 60, below(2) == 0 ? positive : negative);
        return std::string(text);
    };
    chart.LatitudeText = angle(89, 'N', 'S');
    chart.Latitude = ReadLatitude(chart.LatitudeText);
    chart.LongitudeText = angle(179, 'E', 'W');
    chart.Longitude = ReadLongitude(chart.LongitudeText);
    double offset = 0.0;
    switch (below(3)) {
    case 0:
        chart.Zone = "Local mean time";
        offset = chart.Longitude * 240.0;
        break;
    case 1: {
        const int seconds = (below(2) == 0 ? 60 * below(14 * 60) : below(12 * 3600)) + 1;
        const int signedSeconds = below(2) == 0 ? -seconds : seconds;
        chart.Zone = FixedZoneName(signedSeconds);
        offset = signedSeconds;
        break;
    }
    default:
        chart.Zone = "Universal Time";
    }
    chart.Place = below(3) == 0 ? "" : RandomText(random, 1 + below(3));
    if (!chart.Place.empty() && below(2) == 0) {
        chart.Place += ", " + RandomText(random, 1);
    }
    for (int line = below(3); line > 0; --line) {
        chart.Notes += (chart.Notes.empty() ? "" : "\n") + RandomText(random, 1 + below(4)) + ", o";
    }
    chart.Source = below(2) == 0 ? "" : RandomText(random, 2);
    chart.JulianDayUT = MomentAtOffset(ChartLocalJulianDay(chart), offset);
    return chart;
}

TEST(AafRoundTrip, RandomChartsWithoutCommasComeBackEqual) {
    std::mt19937 random(20261225);
    std::vector<TChartRecord> charts;
    for (int i = 0; i < 3000; ++i) {
        charts.push_back(RandomChart(random));
    }
    const TAafWriting written = WriteAaf(charts);
    EXPECT_EQ(written.ChangedFields, 0);
    const TAafReading read = ReadAaf(written.Text);
    ASSERT_TRUE(read.BadRecords.empty()) << read.BadRecords[0].Text();
    EXPECT_TRUE(read.Notices.empty()) << read.Notices[0].Text();
    ASSERT_EQ(read.Charts.size(), charts.size());
    for (size_t i = 0; i < charts.size(); ++i) {
        TChartRecord expected = charts[i];
        const TChartRecord& back = read.Charts[i];
        // The coordinates come back as the same angle in the file's own spelling.
        EXPECT_EQ(ReadLatitude(back.LatitudeText), expected.Latitude) << i;
        EXPECT_EQ(ReadLongitude(back.LongitudeText), expected.Longitude) << i;
        expected.LatitudeText = back.LatitudeText;
        expected.LongitudeText = back.LongitudeText;
        ASSERT_EQ(back, expected) << "chart " << i << ": " << expected.Name;
    }
}

TEST(AafText, InvalidUtf8LinesReadAsWindows1252) {
    EXPECT_EQ(DecodeAafLine("K\xF6ln \x80 \x93q\x94"), "K\u00F6ln \u20AC \u201Cq\u201D");
    // Valid UTF-8 stays as it is, even where its bytes would be 1252 letters too.
    EXPECT_EQ(DecodeAafLine("K\u00F6ln \u20AC"), "K\u00F6ln \u20AC");
    // An overlong form and a lone surrogate are not UTF-8.
    EXPECT_EQ(DecodeAafLine("\xC0\xAF"), "\u00C0\u00AF");
    EXPECT_EQ(DecodeAafLine("\xED\xA0\x80"), "\u00ED\u00A0\u20AC");
    // A byte 1252 leaves unassigned keeps its value.
    EXPECT_EQ(DecodeAafLine("\x81"), "\u0081");
    // A byte order mark is skipped; a file of both encodings reads line by line.
    const std::vector<TAafChunk> chunks =
        SplitAafChunks("\xEF\xBB\xBF#A93:M\xFCller\r\n#COM:K\u00F6ln\n");
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].Text, "M\u00FCller");
    EXPECT_EQ(chunks[1].Text, "K\u00F6ln");
}

} // namespace
