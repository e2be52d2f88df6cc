#include "platform/Handlers.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace {

// Used for anything thrown that is not a std::exception.
const char* const UnknownErrorText = "An unknown error occurred";

TErrorReporter& Reporter() {
    static TErrorReporter reporter;
    return reporter;
}

void ReportError(const std::exception* error) {
    const char* const message = error != nullptr ? error->what() : UnknownErrorText;
    if (Reporter()) {
        Reporter()(QString::fromUtf8(message));
        return;
    }
    std::fprintf(stderr, "%s\n", message);
}

// The error box itself must never let an exception out either.
void ReportErrorSafely(const std::exception* error) noexcept {
    try {
        ReportError(error);
    } catch (const std::exception& nested) {
        std::fprintf(stderr, "%s\n", nested.what());
    } catch (...) {
        std::fprintf(stderr, "%s\n", UnknownErrorText);
    }
}

} // namespace

TErrorReporter SetErrorReporter(TErrorReporter reporter) {
    return std::exchange(Reporter(), std::move(reporter));
}

void RunHandler(const std::function<void()>& handler) noexcept {
    try {
        if (handler) {
            handler();
        }
    } catch (const std::exception& error) {
        ReportErrorSafely(&error);
    } catch (...) {
        ReportErrorSafely(nullptr);
    }
}
