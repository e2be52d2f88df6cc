// Fixed-offset zone names: written and read back for every whole-second offset of
// a day either way, and every other text refused.

#include "chart/ZoneOffset.h"

#include <gtest/gtest.h>

TEST(FixedZoneNames, EverySecondOfADayEitherWayReadsBack) {
    for (int32_t offset = -86399; offset <= 86399; ++offset) {
        const std::string name = FixedZoneName(offset);
        ASSERT_EQ(ReadFixedZoneName(name), offset) << name;
    }
    EXPECT_EQ(FixedZoneName(3600), "UTC+01:00");
    EXPECT_EQ(FixedZoneName(-715), "UTC-00:11:55");
    EXPECT_EQ(FixedZoneName(0), "UTC+00:00");
}

TEST(FixedZoneNames, OtherTextsAreNoFixedOffsets) {
    for (const char* text :
         {"", "UTC", "UTC+1", "UTC+01:60", "UTC+24:00", "UTC+01:00:00", "UTC+01:00:60", "UTC 01:00",
          "utc+01:00", "Europe/London", "UTC+01:00 (BST)", "UTC+0a:00", "Local mean time"}) {
        EXPECT_FALSE(ReadFixedZoneName(text).has_value()) << text;
    }
}
