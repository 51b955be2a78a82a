#include "app/core/run/run_outcome.h"

#include <gtest/gtest.h>

#include <string>

namespace quarn {
namespace {

// Every status the library returns, with the words the program, the batch log and the
// command line show for it, and whether the run wrote its files but stopped short.
TEST(RunOutcome, StatusWordsByTable)
{
    const struct {
        int status;
        const char* words;
        bool stoppedEarly;
    } cases[] = {
        {0, "completed", false},
        {1, "refused: the analysis library does not accept this version", false},
        {2, "stopped early: a t-z curve depth lies beyond the strength table of the layers", true},
        {3,
         "failed: the input was refused, or an input/output failure or a value that is not finite ended the "
         "analysis",
         false},
        {4, "stopped early: the shaft tip lies below the bottom of the last layer", true},
        // Any case may be the one that found no result, not only the first.
        {5, "stopped early: a load-settlement analysis found no finite result; the cases before it were analysed",
         true},
        {6, "ended with an unknown status", false},
        // Both causes of 7; the run notes tell which (RunNotesReason).
        {7, "stopped early: the soil profile is too shallow; it needs another soil layer", true},
        {8, "ended with an unknown status", false},
        {-1, "ended with an unknown status", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusWords(c.status), c.words) << c.status;
        EXPECT_EQ(StoppedEarly(c.status), c.stoppedEarly) << c.status;
    }
}

}  // namespace
}  // namespace quarn
