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

} // namespace quarn::engine
