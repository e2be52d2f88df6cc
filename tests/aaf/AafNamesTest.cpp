// Names between the chart's one field and AAF's surname and first name: "*" is an
// unknown part, a name in spoken order is exported surname first, and what is
// exported comes back in the "Surname, First" form.

#include "aaf/AafNames.h"
#include "aaf/AafReader.h"
#include "aaf/AafText.h"
#include "aaf/AafWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TChartRecord NamedChart(const std::string& name) {
    TChartRecord chart;
    chart.Name = name;
    chart.Year = 1879;
    chart.Month = 3;
    chart.Day = 14;
    chart.TimeOfDay = 0.5;
    chart.LatitudeText = "48 24 N";
    chart.Latitude = 48.4;
    chart.LongitudeText = "10 00 E";
    chart.Longitude = 10.0;
    chart.JulianDayUT = 2407422.5 + 0.5;
    return chart;
}

// The surname and first name fields of the export's #A93 chunk.
std::vector<std::string> ExportedNames(const std::string& name) {
    const TAafWriting written = WriteAaf({NamedChart(name)});
    for (const TAafChunk& chunk : SplitAafChunks(written.Text)) {
        if (chunk.Id.find("A93") != std::string::npos) {
            const std::vector<std::string> fields = SplitAafFields(chunk.Text);
            return {fields.at(0), fields.at(1)};
        }
    }
    return {};
}

struct TExportCase {
    const char* Name;
    const char* Surname;
    const char* First;
    // The chart's name when the export is read back.
    const char* Back;
};

const TExportCase ExportCases[] = {
    {"Albert Einstein", "Einstein", "Albert", "Einstein, Albert"},
    {"Einstein, Albert", "Einstein", "Albert", "Einstein, Albert"},
    {"Maria Salomea Sklodowska", "Sklodowska", "Maria Salomea", "Sklodowska, Maria Salomea"},
    {"van Gogh, Vincent", "van Gogh", "Vincent", "van Gogh, Vincent"},
    {"Einstein", "Einstein", "*", "Einstein"},
    {"  Albert   Einstein ", "Einstein", "Albert", "Einstein, Albert"},
    {"", "*", "*", ""},
    {"Einstein,", "Einstein", "*", "Einstein"},
};

TEST(AafNames, AChartsNameIsExportedSurnameFirstAndReadBackAsSurnameCommaFirst) {
    for (const TExportCase& c : ExportCases) {
        EXPECT_EQ(ExportedNames(c.Name), (std::vector<std::string>{c.Surname, c.First})) << c.Name;
        const TAafReading read = ReadAaf(WriteAaf({NamedChart(c.Name)}).Text);
        ASSERT_EQ(read.Charts.size(), 1u) << c.Name;
        EXPECT_EQ(read.Charts[0].Name, c.Back) << c.Name;
    }
}

struct TReadCase {
    const char* Surname;
    const char* First;
    const char* Name;
};

const TReadCase ReadCases[] = {
    {"Ferber", "Tobias", "Ferber, Tobias"},
    {"*", "Anon", "Anon"},
    {"Ferber", "*", "Ferber"},
    {"*", "*", ""},
    {"", "Anon", "Anon"},
};

TEST(AafNames, AnUnknownSurnameOrFirstNameLeavesNoCommaBehind) {
    for (const TReadCase& c : ReadCases) {
        const TAafReading read = ReadAaf(std::string("#A93:") + c.Surname + "," + c.First +
                                         ",m,27.9.1970,11:04,Kandel,D\n#B93:*,49n05,8e11,1he,0\n");
        ASSERT_EQ(read.Charts.size(), 1u) << c.Surname << "," << c.First;
        EXPECT_EQ(read.Charts[0].Name, c.Name) << c.Surname << "," << c.First;
    }
}

} // namespace
