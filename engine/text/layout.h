#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarn::engine {

// One item of a parsed layout such as "(/,5X,'DEPTH =',F10.1,2(1X,E10.3))".
struct LayoutItem {
    enum class Kind { Text, Blanks, Slash, Integer, Fixed, Exponent, Alpha, Group };
    Kind kind = Kind::Text;
    int repeat = 1;  // nF10.2, n(...), nX (the count of blanks)
    int width = -1;  // w; -1 for A without a width
    int digits = 0;  // d of Fw.d and Ew.d; m of Iw.m (1 for a plain Iw)
    std::string text;              // quoted text
    std::vector<LayoutItem> items; // the group's items
};

// The items of a layout unrolled into one sequence (groups and repeat counts written out),
// each carrying the blanks of the nX items before it: blanks reach the line only with
// what follows them.
struct LayoutOp {
    enum class Kind : std::uint8_t { Blanks, Text, Slash, Integer, Fixed, Exponent, Alpha };
    Kind kind = Kind::Text;
    int blanks = 0;
    int width = -1;
    int digits = 0;
    std::uint32_t text = 0, length = 0; // a text's place in Layout::opTexts
};

struct Layout {
    std::string source;
    std::vector<LayoutItem> items;
    std::size_t reversionStart = 0; // where the layout starts again while values remain
    bool hasData = false;           // any I, F, E or A item
    // The unrolled form, when it stays small (empty otherwise: the items are written).
    std::vector<LayoutOp> ops;
    std::string opTexts;
    std::size_t reversionOp = 0; // the op where items[reversionStart] begins
    bool unrolled = false;
};

// Parses a layout text; raises LayoutError with the position of the first fault.
Layout parseLayout(std::string_view text);

// Parsed layouts by their text: each text is parsed once per process (up to a bound, then
// once per run); a layout found stays valid for the cache's life.
class LayoutCache {
public:
    const Layout& get(std::string_view text);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Layout, Hash, std::equal_to<>> layouts_;
    struct Recent {
        const char* data = nullptr;
        const Layout* layout = nullptr;
    };
    std::array<Recent, 1024> recent_{};
};

} // namespace quarn::engine
