#include "aaf/AafNames.h"

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

TAafName SplitChartName(const std::string& name) {
    const std::string whole = Trimmed(name);
    const size_t comma = whole.find(',');
    if (comma != std::string::npos) {
        return {Trimmed(whole.substr(0, comma)), Trimmed(whole.substr(comma + 1))};
    }
    const size_t space = whole.rfind(' ');
    if (space == std::string::npos) {
        return {whole, std::string()};
    }
    return {whole.substr(space + 1), Trimmed(whole.substr(0, space))};
}

std::string JoinChartName(const std::string& surname, const std::string& first) {
    if (surname.empty() || first.empty()) {
        return surname.empty() ? first : surname;
    }
    return surname + ", " + first;
}
