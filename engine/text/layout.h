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

struct Layout {
    std::string source;
    std::vector<LayoutItem> items;
    std::size_t reversionStart = 0; // where the layout starts again while values remain
    bool hasData = false;           // any I, F, E or A item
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
