#pragma once

#include <exception>
#include <string>
#include <utility>

namespace quarn {

// Root of the program's own errors; every handler that shows a message catches this.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A typed entry (numeric box or grid cell) that cannot be taken.
class EAssignError : public Exception {
public:
    using Exception::Exception;
};

// Integer division or remainder by zero inside an entry; being a rejected entry, the
// boxes and cells that catch EAssignError show it and keep their value.
class EDivByZero : public EAssignError {
public:
    EDivByZero() : EAssignError("Division by zero") {}
};

// A file that cannot be opened or whose contents do not fit what the reader expects.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A name that is there but names no regular file (a FIFO, a device, a folder): nothing can be
// read from it, so a reader refuses it at once rather than keep a part read.
class ENotAFileError : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// A value accessed as a type it does not hold.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

// A text that is no number of the expected form.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A position outside a list.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// A broken internal condition, raised by the guard helpers when no class is named.
class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
};

// The message of a list position outside the list.
inline EListError ListIndexError(long long index)
{
    return EListError("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace quarn
