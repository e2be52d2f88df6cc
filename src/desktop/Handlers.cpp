#include "desktop/Handlers.h"

#include "rtl/Errors.h"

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

QString MessageOf(const std::exception* error) {
    if (error == nullptr) {
        return UnknownErrorText;
    }
    // Our own errors keep their whole message, past a NUL that what() stops at.
    if (const auto* ours = dynamic_cast<const Exception*>(error)) {
        const std::string& message = ours->Message();
        return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    }
    return QString::fromUtf8(error->what());
}

void ReportError(const std::exception* error) {
    const QString message = MessageOf(error);
    if (Reporter()) {
        Reporter()(message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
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
