#include "app/core/shell/manual_text.h"

#include "app/core/commands/menu_rules.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(ManualText, EachManualPdfHasItsMarkdownTextAndTitle)
{
    EXPECT_EQ(ManualSourceOf(kUsersManualFile), "users_manual.md");
    EXPECT_EQ(ManualSourceOf(kTechnicalManualFile), "technical_manual.md");
    EXPECT_EQ(ManualSourceOf("other.pdf"), "");
    EXPECT_EQ(ManualTitleOf(kUsersManualFile), "Quarn 2017 Users Manual");
    EXPECT_EQ(ManualTitleOf("no extension"), "no extension");
}

TEST(ManualText, HeadingAnchorsAsLinksNameThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.4 Entering numbers", "entering-numbers"},
        {"3 Unit side resistance", "unit-side-resistance"},
        {"7 Load-settlement of a tip in soil: the t-z method", "load-settlement-of-a-tip-in-soil-the-t-z-method"},
        {"2.3 Shaft v. bell", "shaft-v.-bell"},
        {"Sand (type 1)", "sand-type-1"},
        {"Strong rock (types 4 and 7)", "strong-rock-types-4-and-7"},
        {"QUARN 2017 \xE2\x80\x94 User's Manual", "quarn-2017--users-manual"},  // an em dash left out
        {"t-z curves & Q-w_curves", "t-z-curves--q-w_curves"},
        {"\xCE\xB1 method", "\xCE\xB1-method"},  // a Greek letter kept
        {"", ""},
    };
    for (const auto& [heading, anchor] : cases)
        EXPECT_EQ(HeadingAnchor(heading), anchor) << heading;
}

TEST(ManualText, AttributesOnlyThePdfBuilderReadsAreTakenOut)
{
    const std::pair<const char*, const char*> cases[] = {
        {"![Shaft.](figures/shaft.png){width=70%}\n", "![Shaft.](figures/shaft.png)\n"},
        {"| L = z + H [(6-1)]{.eqno}", "| L = z + H (6-1)"},
        {"see [Chapter 3](#unit-side-resistance).", "see [Chapter 3](#unit-side-resistance)."},
        {"a set {x} and (y){ on two\nlines}", "a set {x} and (y){ on two\nlines}"},
        {"", ""},
    };
    for (const auto& [markdown, shown] : cases)
        EXPECT_EQ(ManualTextForWindow(markdown), shown) << markdown;
}

TEST(ManualText, HeadingsAreNumberedAsInThePdfUnlessTheTextNumbersThem)
{
    const std::vector<int> levels{1, 2, 3, 3, 0, 2, 4, 3, 2};
    const std::vector<std::string> texts{"Manual", "Start", "A", "B", "body", "Data", "deep", "C", "End"};
    EXPECT_EQ(HeadingNumbers(levels, texts),
              (std::vector<std::string>{"", "1", "1.1", "1.2", "", "2", "2.0.1", "2.1", "3"}));
    // A text that numbers its own headings keeps them.
    const std::vector<std::string> numbered{"Manual", "1 Start", "A", "B", "body", "Data", "deep", "C", "End"};
    EXPECT_EQ(HeadingNumbers(levels, numbered), std::vector<std::string>(levels.size()));
}

}  // namespace
}  // namespace quarn
