#include "platform/Handlers.h"

#include "platform/Application.h"

#include <cstdio>
#include <exception>

namespace {

// Used for anything thrown that is not a std::exception.
const char* const UnknownErrorText = "An unknown error occurred";

void ReportError(const std::exception* error) {
    if (Application != nullptr) {
        if (error != nullptr) {
            Application->ShowException(*error);
        } else {
            Application->ShowErrorMessage(UnknownErrorText);
        }
        return;
    }
    std::fprintf(stderr, "%s\n", error != nullptr ? error->what() : UnknownErrorText);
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
