#include "aaf/AafNames.h"

// The parts keep their own spaces, beside the one space that joins them: the writer
// trims and counts them, as it does for every field.
TAafName SplitChartName(const std::string& name) {
    const size_t comma = name.find(',');
    if (comma != std::string::npos) {
        const size_t first = name.compare(comma + 1, 1, " ") == 0 ? comma + 2 : comma + 1;
        return {name.substr(0, comma), name.substr(first)};
    }
    const size_t end = name.find_last_not_of(' ');
    const size_t space = end == std::string::npos ? std::string::npos : name.rfind(' ', end);
    if (space == std::string::npos) {
        return {name, std::string()};
    }
    return {name.substr(space + 1), name.substr(0, space)};
}

std::string JoinChartName(const std::string& surname, const std::string& first) {
    if (surname.empty() || first.empty()) {
        return surname.empty() ? first : surname;
    }
    return surname + ", " + first;
}
