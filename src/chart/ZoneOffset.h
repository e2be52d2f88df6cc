#pragma once
// Fixed offsets from Universal Time as zone choices: "UTC+01:00", "UTC-00:11:55"
// (seconds only where the offset has them). East of Greenwich is positive.

#include <cstdint>
#include <optional>
#include <string>

// The name of a fixed offset of whole seconds, -86399..86399.
std::string FixedZoneName(int32_t offsetSeconds);

// The offset of a name FixedZoneName gives; empty for any other text.
std::optional<int32_t> ReadFixedZoneName(const std::string& name);
