#pragma once

#include <stdexcept>
#include <string>

namespace quarn::engine {

// Raised inside the engine for a failure that ends the run; the export turns it into a
// status and a message, it never crosses the C boundary.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index outside a fixed-size storage array.
class StorageError : public EngineError {
public:
    using EngineError::EngineError;
};

// A file that cannot be opened, read or written, a value that cannot be read, or input
// beyond what the engine can hold. The message names the file and the place.
class EngineIoError : public EngineError {
public:
    using EngineError::EngineError;
};

// A layout text that cannot be parsed or that does not match the values handed to it:
// a fault of the engine's own code, never of the user's input.
class LayoutError : public EngineError {
public:
    using EngineError::EngineError;
};

} // namespace quarn::engine
