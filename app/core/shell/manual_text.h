#pragma once
// The manuals shown in the program's own window: which Markdown text a manual's PDF is made
// from, the anchor a heading is linked by, and the numbers the PDF gives the headings.

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// The manuals the Help menu opens from the program's folder.
inline constexpr const char* kUsersManualFile = "Quarn 2017 Users Manual.pdf";
inline constexpr const char* kTechnicalManualFile = "Quarn 2017 Technical Manual.pdf";

// A manual's Markdown text as the program's window shows it: the attributes that only the
// PDF builder reads ("{width=70%}" after a figure, "[(6-1)]{.eqno}" spans) taken out.
std::string ManualTextForWindow(std::string_view markdown);

// The Markdown file (as the program holds it) of a manual's PDF file name; empty for any
// other name.
std::string ManualSourceOf(std::string_view pdfFileName);
// The PDF file name of a manual's Markdown file (the other way round); empty for any other name.
std::string ManualPdfOf(std::string_view sourceFile);
// The window's title of a manual: its PDF file name without ".pdf".
std::string ManualTitleOf(std::string_view pdfFileName);

// The anchor that a link "#anchor" names a heading by, by the rule of a code host (GitHub) and
// of the manuals' PDF builder (pandoc's gfm_auto_identifiers): the heading's text in lower
// case, every blank a "-", every punctuation sign and symbol but "-" and "_" left out, the
// digits kept ("1.6 Projects: new, open, save" is "16-projects-new-open-save"); letters
// beyond ASCII are kept (Latin-1 and Greek capitals in lower case), dashes, quotes and
// mathematical signs left out.
std::string HeadingAnchor(std::string_view heading);
// The anchors of a text's headings in their order, each one once: a heading whose anchor an
// earlier one has gets "-1", then "-2" and so on after it, as a code host numbers them.
std::vector<std::string> HeadingAnchors(const std::vector<std::string>& headings);

// The numbers the PDF puts before the headings of levels 2 and deeper ("2", "2.3", "2.3.1"),
// one per heading level given (level 1, the title, and non-headings get none); none at all
// when a heading already starts with a digit (the text numbers its own).
std::vector<std::string> HeadingNumbers(const std::vector<int>& levels, const std::vector<std::string>& texts);

// One line of the contents list that the window shows before the first chapter, as the PDF's
// contents page: how deep below a chapter the heading lies (0 for a chapter), its text as
// shown (its number first when the PDF gives it one) and the anchor its link names.
struct TManualContentsLine {
    int depth = 0;
    std::string text;
    std::string anchor;
};

// The contents of a manual from its headings (levels and texts as shown, in their order):
// every heading of levels 1 to 3 but the first, the title.
std::vector<TManualContentsLine> ManualContents(const std::vector<int>& levels, const std::vector<std::string>& texts);

}  // namespace quarn
