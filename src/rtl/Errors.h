#pragma once
// The run-time library's error classes. Each carries the exact message text
// that the application's error box shows.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message), FMessage(message) {}
    // The whole message, also past a NUL that what() would stop at.
    const std::string& Message() const { return FMessage; }

private:
    std::string FMessage;
};

// A text that cannot be read as a number or a time.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A truncation outside the signed 32-bit range.
class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception("Invalid floating point operation") {}
};

// The printer could not be used (no default printer, a job that failed).
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

// A file could not be written; the message names the file and the system's reason.
class EFileError : public Exception {
public:
    using Exception::Exception;
};
