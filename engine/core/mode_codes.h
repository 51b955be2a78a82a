#pragma once

namespace quarn::engine {

// The codes of a run's modes as the project file holds them (the run state's METHOD, KCYCL
// and NLRFD); the program's project data defines the same names and values. A code other
// than these is kept as read: each test below says which code it asks for.

// METHOD: what the design starts from.
enum ComputationMethod : int {
    kDesignLoadGiven = 1,  // the design load; the length is found
    kShaftLengthGiven = 2, // the shaft length
};

// KCYCL: the direction of the load.
enum LoadDirection : int {
    kCompression = 1,
    kUplift = 2,
};

// NLRFD: the design method.
enum DesignMethod : int {
    kLrfd = 1, // load and resistance factors
    kAsd = 2,  // factors of safety
};

} // namespace quarn::engine
