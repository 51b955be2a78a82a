// The program's own texts that keep their misspellings (docs/architecture.md, "Texts kept
// as the program writes them"): each is pinned here where no other test reads it, so that
// a spelling fix shows up as a failing test.

#include "app/core/run/run_driver.h"
#include "app/core/document/table_comments.h"

#include <gtest/gtest.h>

#include <string>

namespace quarn {
namespace {

TEST(MisspelledTexts, TheProgramKeepsThemAsItWritesThem)
{
    EXPECT_STREQ(kSaveFailedMessage, "An error occured during saving");
    const std::string lrfd = kLayerTableCommentsLrfd;
    EXPECT_NE(lrfd.find("for side friction and for for tip resistance in each layer."), std::string::npos);
    const std::string sand = kSandTableComments;
    EXPECT_NE(sand.find("When both friction angels and blow counts are entered, only friction angels are used"),
              std::string::npos);
}

} // namespace
} // namespace quarn
