// Searches of the real atlas and their first match across the continents: case
// and marks ignored, any word's start, other names, narrowing by region or
// country, exact names first, then population; and text no place can have.

#include "AtlasTestData.h"
#include "atlas/PlaceSearch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Query is the text searched for; the other fields are what its first match must hold. Country is
// compared with the country's code and Region with the region's name, so "Wien" expects AT and
// Vienna.
struct TFirstMatch {
    const char* Query;
    const char* Name;
    const char* Country;
    const char* Region;
    double Latitude;
    double Longitude;
    const char* Zone;
};

// GoogleTest finds this by argument-dependent lookup and shows the query as the test's parameter,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const TFirstMatch& match, std::ostream* out) {
    *out << '"' << match.Query << '"';
}

class FirstMatch : public testing::TestWithParam<TFirstMatch> {};

// Only the front of the result is checked: later matches may be anything, so a row says which
// place wins and not what else is found.
TEST_P(FirstMatch, IsThePlaceWithItsCoordinatesAndZone) {
    const TFirstMatch& expected = GetParam();
    const TAtlas& atlas = RealAtlas();
    const std::vector<uint32_t> found = SearchPlaces(atlas, expected.Query);
    // Stops the test here, since front() of an empty vector is undefined.
    ASSERT_FALSE(found.empty());
    const uint32_t place = found.front();
    EXPECT_EQ(atlas.Name(place), expected.Name);
    EXPECT_EQ(atlas.Country(place).Code, expected.Country);
    EXPECT_EQ(atlas.Region(place).Name, expected.Region);
    // The tables give at most five decimals, so 1e-6 of a degree lets floating-point rounding pass
    // but not a change of one in the last digit.
    EXPECT_NEAR(atlas.Latitude(place), expected.Latitude, 1e-6);
    EXPECT_NEAR(atlas.Longitude(place), expected.Longitude, 1e-6);
    EXPECT_EQ(atlas.Zone(place), expected.Zone);
}

// Rows that repeat a place check that different spellings reach it: "koln", "KOELN" and "cologne"
// all have to lead to Köln, and "laquila" has to do as well as "l'aquila".
const TFirstMatch Europe[] = {
    {"London", "London", "GB", "England", 51.50853, -0.12574, "Europe/London"},
    {"Liverp", "Liverpool", "GB", "England", 53.41058, -2.97794, "Europe/London"},
    {"koln", "Köln", "DE", "North Rhine-Westphalia", 50.93333, 6.95, "Europe/Berlin"},
    {"Köln", "Köln", "DE", "North Rhine-Westphalia", 50.93333, 6.95, "Europe/Berlin"},
    {"KOELN", "Köln", "DE", "North Rhine-Westphalia", 50.93333, 6.95, "Europe/Berlin"},
    {"cologne", "Köln", "DE", "North Rhine-Westphalia", 50.93333, 6.95, "Europe/Berlin"},
    {"Wien", "Vienna", "AT", "Vienna", 48.20849, 16.37208, "Europe/Vienna"},
    {"paris", "Paris", "FR", "Île-de-France", 48.85341, 2.3488, "Europe/Paris"},
    {"l'aquila", "L'Aquila", "IT", "Abruzzo", 42.35055, 13.39954, "Europe/Rome"},
    {"laquila", "L'Aquila", "IT", "Abruzzo", 42.35055, 13.39954, "Europe/Rome"},
    {"Stratford-upon-Avon", "Stratford-upon-Avon", "GB", "England", 52.19166, -1.70734,
     "Europe/London"},
    {"stratford upon", "Stratford-upon-Avon", "GB", "England", 52.19166, -1.70734, "Europe/London"},
    {"saint etienne", "Saint-Étienne", "FR", "Auvergne-Rhône-Alpes", 45.43389, 4.39,
     "Europe/Paris"},
    {"ZURICH", "Zürich", "CH", "Zürich", 47.36667, 8.55, "Europe/Zurich"},
    // The region's own letters, where GeoNames writes it without them.
    {"stuttgart", "Stuttgart", "DE", "Baden-Württemberg", 48.78232, 9.17702, "Europe/Berlin"},
    {"Stuttgart, Württemberg", "Stuttgart", "DE", "Baden-Württemberg", 48.78232, 9.17702,
     "Europe/Berlin"},
    {"malmo", "Malmö", "SE", "Skåne", 55.60587, 13.00073, "Europe/Stockholm"},
    {"Gothenburg", "Göteborg", "SE", "Västra Götaland", 57.70716, 11.96679, "Europe/Stockholm"},
    {"cracow", "Kraków", "PL", "Lesser Poland", 50.06143, 19.93658, "Europe/Warsaw"},
    {"kiev", "Kyiv", "UA", "Kyiv City", 50.45466, 30.5238, "Europe/Kyiv"},
    {"den haag", "The Hague", "NL", "South Holland", 52.07667, 4.29861, "Europe/Amsterdam"},
    {"perth scotland", "Perth", "GB", "Scotland", 56.39522, -3.43139, "Europe/London"},
    {"reykjavik", "Reykjavík", "IS", "Capital Region", 64.13548, -21.89541, "Atlantic/Reykjavik"},
};
// Narrowing has to work with a comma or without, by a region's name or its short code: "paris
// texas" and "Paris, TX" expect the same place. "London, Canada" relies on the country name that
// RealAtlas sets. "york city" starts at the second word of its place's name.
const TFirstMatch Americas[] = {
    {"london ontario", "London", "CA", "Ontario", 42.98339, -81.23304, "America/Toronto"},
    {"London, Canada", "London", "CA", "Ontario", 42.98339, -81.23304, "America/Toronto"},
    {"paris texas", "Paris", "US", "Texas", 33.66094, -95.55551, "America/Chicago"},
    {"Paris, TX", "Paris", "US", "Texas", 33.66094, -95.55551, "America/Chicago"},
    {"new york", "New York City", "US", "New York", 40.71427, -74.00597, "America/New_York"},
    {"york city", "New York City", "US", "New York", 40.71427, -74.00597, "America/New_York"},
    {"sao paulo", "São Paulo", "BR", "São Paulo", -23.5475, -46.63611, "America/Sao_Paulo"},
    {"sydney nova scotia", "Sydney", "CA", "Nova Scotia", 46.1351, -60.1831, "America/Glace_Bay"},
    {"portland, maine", "Portland", "US", "Maine", 43.65737, -70.2589, "America/New_York"},
    {"cordoba, cordoba", "Córdoba", "AR", "Córdoba", -31.4135, -64.18105,
     "America/Argentina/Cordoba"},
    {"buenos aires", "Buenos Aires", "AR", "Buenos Aires F.D.", -34.61315, -58.37723,
     "America/Argentina/Buenos_Aires"},
    {"mexico city", "Mexico City", "MX", "Mexico City", 19.42847, -99.12766, "America/Mexico_City"},
    {"Honolulu", "Honolulu", "US", "Hawaii", 21.30694, -157.85833, "Pacific/Honolulu"},
    {"lima", "Lima", "PE", "Lima Province", -12.04318, -77.02824, "America/Lima"},
};
// Sydney and Perth stand here without narrowing and expect the Australian cities; the tables above
// reach their namesakes in Nova Scotia and Scotland by adding the region. "bombay" and "peking"
// are found by other names, but the name expected back is the atlas's main one.
const TFirstMatch AfricaAsiaOceania[] = {
    {"Sydney", "Sydney", "AU", "New South Wales", -33.86785, 151.20732, "Australia/Sydney"},
    {"perth", "Perth", "AU", "Western Australia", -31.95224, 115.8614, "Australia/Perth"},
    {"auckland", "Auckland", "NZ", "Auckland", -36.84853, 174.76349, "Pacific/Auckland"},
    {"tokyo", "Tokyo", "JP", "Tokyo", 35.6895, 139.69171, "Asia/Tokyo"},
    {"bombay", "Mumbai", "IN", "Maharashtra", 19.07283, 72.88261, "Asia/Kolkata"},
    {"delhi", "Delhi", "IN", "Delhi", 28.65195, 77.23149, "Asia/Kolkata"},
    {"peking", "Beijing", "CN", "Beijing", 39.9075, 116.39723, "Asia/Shanghai"},
    {"kathmandu", "Kathmandu", "NP", "Bagmati Province", 27.70169, 85.3206, "Asia/Kathmandu"},
    {"tehran", "Tehran", "IR", "Tehran", 35.69439, 51.42151, "Asia/Tehran"},
    {"cairo", "Cairo", "EG", "Cairo", 30.06263, 31.24967, "Africa/Cairo"},
    {"lagos", "Lagos", "NG", "Lagos", 6.45407, 3.39467, "Africa/Lagos"},
    {"cape town", "Cape Town", "ZA", "Western Cape", -33.92584, 18.42322, "Africa/Johannesburg"},
    {"nairobi", "Nairobi", "KE", "Nairobi County", -1.28333, 36.81667, "Africa/Nairobi"},
};

// ValuesIn makes one test of each row. The first argument becomes the prefix of the test names, so
// it has to differ between the instantiations of one suite.
INSTANTIATE_TEST_SUITE_P(Europe, FirstMatch, testing::ValuesIn(Europe));
INSTANTIATE_TEST_SUITE_P(Americas, FirstMatch, testing::ValuesIn(Americas));
INSTANTIATE_TEST_SUITE_P(AfricaAsiaOceania, FirstMatch, testing::ValuesIn(AfricaAsiaOceania));

// Turns places into names so that a failed comparison can be read. Two different places of the
// same name look equal here, so a swap between them goes unnoticed.
std::vector<std::string> Names(const std::vector<uint32_t>& places) {
    std::vector<std::string> names;
    for (const uint32_t place : places) {
        names.emplace_back(RealAtlas().Name(place));
    }
    return names;
}

TEST(PlaceSearch, SydneyAustraliaComesBeforeSydneyNovaScotia) {
    const TAtlas& atlas = RealAtlas();
    const std::vector<uint32_t> found = SearchPlaces(atlas, "sydney");
    std::vector<std::string> countries;
    for (const uint32_t place : found) {
        // Other places can match the query too, through a longer name or another name; leaving
        // them out makes the first two countries those of places called just Sydney.
        if (atlas.Name(place) == "Sydney") {
            countries.push_back(atlas.Country(place).Code);
        }
    }
    // Guards the two index reads below, which would run past the end of a shorter vector.
    ASSERT_GE(countries.size(), 2U);
    EXPECT_EQ(countries[0], "AU");
    EXPECT_EQ(countries[1], "CA");
}

// The place's keys, each its name or another name folded.
std::vector<std::string_view> KeysOf(uint32_t place) {
    std::vector<std::string_view> keys;
    std::string_view all = RealAtlas().Keys(place);
    // Each key ends with a zero byte, so "york\0new york\0" gives "york" and "new york". Text
    // after the last zero would be dropped. The views copy nothing and lean on the atlas being
    // static.
    for (size_t end = all.find('\0'); end != std::string_view::npos; end = all.find('\0')) {
        keys.push_back(all.substr(0, end));
        all.remove_prefix(end + 1);
    }
    return keys;
}

// The matches of a plain scan of every place's keys for a word start: exact ones
// first, then by population, then by the file's order.
std::vector<uint32_t> ScanForWordStart(std::string_view word) {
    // The tuple's fields are in order of rank: exactness, then population, then the place's index
    // negated, so that one descending sort settles all three. The index is widened to a signed
    // type first, because negating a uint32_t would wrap round.
    std::vector<std::tuple<bool, uint32_t, int64_t>> found;
    for (uint32_t place = 0; place < RealAtlas().Count(); ++place) {
        bool exact = false;
        bool starts = false;
        for (const std::string_view key : KeysOf(place)) {
            // One exact key among the place's keys is enough. An exact key is also found at
            // position 0 below, so an exact place is sure to count as a start too.
            exact = exact || key == word;
            // Looks at each occurrence, since the first may lie inside a word. In "new york",
            // "york" is at 4 after a space and counts; in "newport", "port" is at 3 after a "w"
            // and does not.
            for (size_t at = key.find(word); at != std::string_view::npos;
                 at = key.find(word, at + 1)) {
                starts = starts || at == 0 || key[at - 1] == ' ';
            }
        }
        if (starts) {
            found.emplace_back(exact, RealAtlas().Place(place).Population, -int64_t{place});
        }
    }
    // Sorting through reverse iterators gives descending order: true before false, then the larger
    // population. With equal populations places 3 and 8 are held as -3 and -8, and 3 comes first.
    std::sort(found.rbegin(), found.rend());
    std::vector<uint32_t> places;
    // Cut only after sorting and at the search's own limit, so that both lists end at the same
    // rank.
    for (size_t i = 0; i < std::min(found.size(), MaxPlaceMatches); ++i) {
        places.push_back(static_cast<uint32_t>(-std::get<2>(found[i])));
    }
    return places;
}

// The parameter goes to the search and to the scan alike. The scan compares bytes and folds
// nothing, so a word added to the list must already be in folded form, such as lower case without
// marks.
class SameAsAScan : public testing::TestWithParam<const char*> {};

TEST_P(SameAsAScan, ExactFirstThenByPopulation) {
    EXPECT_EQ(Names(SearchPlaces(RealAtlas(), GetParam())), Names(ScanForWordStart(GetParam())));
}

// York: the exact Yorks before the larger New York City; one letter; a word inside
// names; a two-word name. (The index also starts a word after an apostrophe, which
// folded keys no longer show: these words meet none.)
INSTANTIATE_TEST_SUITE_P(Words, SameAsAScan,
                         testing::Values("york", "t", "s", "upon", "port", "san jose", "x", "w"));

// An exact name ranks before population, so the falling order checked here suits only queries that
// put no smaller exact match in front of a larger place.
TEST(PlaceSearch, EachPlaceOnceAndAtMostFiftyInOrderOfPopulation) {
    const TAtlas& atlas = RealAtlas();
    for (const char* letter : {"a", "s", "z", "ö"}) {
        const std::vector<uint32_t> found = SearchPlaces(atlas, letter);
        ASSERT_EQ(found.size(), MaxPlaceMatches) << letter;
        // Sorting a copy brings any repeated place next to its twin for adjacent_find, while found
        // keeps the search's order for the loop below.
        std::vector<uint32_t> sorted = found;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << letter;
        for (size_t i = 1; i < found.size(); ++i) {
            EXPECT_GE(atlas.Place(found[i - 1]).Population, atlas.Place(found[i]).Population);
        }
    }
}

// Three ways to find nothing: a known name whose narrowing fits no region or country, which must
// not fall back to plain London; a word that starts no name; and separators with no word between
// them.
TEST(PlaceSearch, NarrowingThatFitsNoRegionFindsNothing) {
    EXPECT_TRUE(SearchPlaces(RealAtlas(), "London, Atlantis").empty());
    EXPECT_TRUE(SearchPlaces(RealAtlas(), "Qxzqxz").empty());
    EXPECT_TRUE(SearchPlaces(RealAtlas(), " ,;- ").empty());
}

TEST(PlaceSearch, HostileTextFindsNothing) {
    // Several of these hold London whole, so a match would show that the bad part had been skipped
    // and the rest searched. The text with a zero byte is given its length, as the constructor
    // would otherwise stop at "Lon".
    const std::string hostile[] = {
        std::string(100000, 'a'),
        std::string(100000, ' ') + "London",
        "London\x01",
        "Lon\x1b[2Jdon",
        std::string("Lon\0don", 7),
        "\xED\xA0\x80London",          // a lone high surrogate in UTF-8's form
        "London\xED\xBF\xBF",          // a lone low surrogate
        "\xC0\xAFLondon",              // an overlong slash
        "Lond\xF0\x9F",                // cut short
        "\xEF\xBF\xBDLondon",          // the replacement character of a text damaged before
        "a b c d e f g h i j k l m n", // more words than any name and its narrowing
    };
    for (const std::string& text : hostile) {
        // The message is cut to 40 bytes so that a failure does not print a text of 100000.
        EXPECT_TRUE(SearchPlaces(RealAtlas(), text).empty()) << text.substr(0, 40);
    }
}

} // namespace
