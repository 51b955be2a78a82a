#include "app/core/shell/manual_text.h"

#include "app/core/commands/menu_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace quarn {
namespace {

TEST(ManualText, EachManualPdfHasItsMarkdownTextAndTitle)
{
    EXPECT_EQ(ManualSourceOf(kUsersManualFile), "users_manual.md");
    EXPECT_EQ(ManualSourceOf(kTechnicalManualFile), "technical_manual.md");
    EXPECT_EQ(ManualSourceOf("other.pdf"), "");
    EXPECT_EQ(ManualTitleOf(kUsersManualFile), "Quarn 2017 Users Manual");
    EXPECT_EQ(ManualTitleOf("no extension"), "no extension");
    EXPECT_EQ(ManualPdfOf("users_manual.md"), kUsersManualFile);
    EXPECT_EQ(ManualPdfOf("technical_manual.md"), kTechnicalManualFile);
    EXPECT_EQ(ManualPdfOf("other.md"), "");
}

// GitHub's rule, which the PDF builder follows too (pandoc's gfm_auto_identifiers): lower
// case, blanks as "-", punctuation but "-" and "_" left out, the heading's number kept.
TEST(ManualText, HeadingAnchorsAsLinksNameThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.4 Entering numbers", "14-entering-numbers"},
        {"1.6 Projects: new, open, save", "16-projects-new-open-save"},
        {"3 Unit side resistance", "3-unit-side-resistance"},
        {"7 Load-settlement of a tip in soil: the t-z method", "7-load-settlement-of-a-tip-in-soil-the-t-z-method"},
        {"2.3 Shaft v. bell", "23-shaft-v-bell"},
        {"Sand (type 1)", "sand-type-1"},
        {"Strong rock (types 4 and 7)", "strong-rock-types-4-and-7"},
        {"QUARN 2017 \xE2\x80\x94 User's Manual", "quarn-2017--users-manual"},  // an em dash left out
        {"t-z curves & Q-w_curves", "t-z-curves--q-w_curves"},
        {"12.1 A straight shaft in two clays (alpha method, Nc = 9)",
         "121-a-straight-shaft-in-two-clays-alpha-method-nc--9"},
        {"11.1 Belled shaft (example \"belled_clay_design_load\")", "111-belled-shaft-example-belled_clay_design_load"},
        {"\xCE\xB1 method", "\xCE\xB1-method"},                  // a Greek letter kept
        {"\xCE\x94 and \xC3\x89", "\xCE\xB4-and-\xC3\xA9"},  // capitals in lower case
        {"a \xC3\x97 b \xE2\x89\xA4 c", "a--b--c"},                 // signs left out
        {"", ""},
    };
    for (const auto& [heading, anchor] : cases)
        EXPECT_EQ(HeadingAnchor(heading), anchor) << heading;
    // A repeated heading's anchor is numbered, as a code host numbers it.
    EXPECT_EQ(HeadingAnchors({"Sand", "Clay", "Sand", "Sand", "Sand-1 x"}),
              (std::vector<std::string>{"sand", "clay", "sand-1", "sand-2", "sand-1-x"}));
    EXPECT_EQ(HeadingAnchors({"a", "a-1", "a"}), (std::vector<std::string>{"a", "a-1", "a-2"}));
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

TEST(ManualText, ContentsListTheHeadingsBelowTheTitleAsLinks)
{
    // Chapters at level 1 under a level-1 title, numbered by the text; level 4 is left out.
    const std::vector<int> levels{1, 0, 1, 2, 3, 4, 1};
    const std::vector<std::string> texts{"Manual", "body", "1 Start", "1.1 Units", "Sand (type 1)", "deep",
                                         "2 Data"};
    const std::vector<TManualContentsLine> lines = ManualContents(levels, texts);
    ASSERT_EQ(lines.size(), 4u);
    const std::tuple<int, const char*, const char*> expected[] = {
        {0, "1 Start", "1-start"}, {1, "1.1 Units", "11-units"}, {2, "Sand (type 1)", "sand-type-1"}, {0, "2 Data", "2-data"}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].depth, std::get<0>(expected[i])) << i;
        EXPECT_EQ(lines[i].text, std::get<1>(expected[i])) << i;
        EXPECT_EQ(lines[i].anchor, std::get<2>(expected[i])) << i;
    }
    // A text whose chapters are level 2 gets the PDF's numbers before them.
    const std::vector<TManualContentsLine> numbered = ManualContents({1, 2, 3, 2}, {"Manual", "Start", "A", "End"});
    ASSERT_EQ(numbered.size(), 3u);
    EXPECT_EQ(numbered[0].text, "1  Start");
    EXPECT_EQ(numbered[0].depth, 0);
    EXPECT_EQ(numbered[1].text, "1.1  A");
    EXPECT_EQ(numbered[1].depth, 1);
    EXPECT_EQ(numbered[1].anchor, "a");
    // A repeated heading's line leads to its own anchor, counted over every heading.
    const std::vector<TManualContentsLine> repeated =
        ManualContents({1, 2, 3, 4, 2, 3}, {"Manual", "Sand", "Limits", "Limits", "Clay", "Limits"});
    ASSERT_EQ(repeated.size(), 4u);
    EXPECT_EQ(repeated[1].anchor, "limits");
    EXPECT_EQ(repeated[3].anchor, "limits-2");
    EXPECT_TRUE(ManualContents({1}, {"Manual"}).empty());
    EXPECT_TRUE(ManualContents({}, {}).empty());
}

// The manuals as the program's window and a code host read them: no line-block formulas
// ("| f = ..."), which only the PDF builder sets apart, and no attribute block
// ("{width=70%}", "{.eqno}") that would show as text.
TEST(ManualText, ManualsHoldNoMarkupOnlyThePdfBuilderReads)
{
    for (const char* name : {"users_manual.md", "technical_manual.md"}) {
        std::ifstream in(std::string(QUARN_SOURCE_DIR "/docs/manuals/") + name, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string markdown = buffer.str();
        ASSERT_FALSE(markdown.empty()) << name;
        for (const std::string& text : {markdown, ManualTextForWindow(markdown)}) {
            std::istringstream lines(text);
            int number = 0;
            for (std::string line; std::getline(lines, line);) {
                ++number;
                while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                    line.pop_back();
                const bool lineBlock = line.rfind("| ", 0) == 0 && line.back() != '|';
                EXPECT_FALSE(lineBlock) << name << " line " << number << ": " << line;
                EXPECT_FALSE(std::regex_search(line, std::regex("[)\\]]\\{[^}]*\\}")))
                    << name << " line " << number << ": " << line;
            }
        }
    }
}

}  // namespace
}  // namespace quarn
