#include "text/layout.h"

#include "base/engine_error.h"

#include <cctype>
#include <mutex>

namespace quarn::engine {

namespace {

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    Layout parse()
    {
        Layout layout;
        layout.source = std::string(s_);
        skipBlanks();
        expect('(');
        layout.items = itemList();
        expect(')');
        skipBlanks();
        if (pos_ != s_.size())
            fail("text after the closing parenthesis");
        // Values left over start a new line at the last top-level group, or at the start.
        for (std::size_t i = 0; i < layout.items.size(); ++i)
            if (layout.items[i].kind == LayoutItem::Kind::Group)
                layout.reversionStart = i;
        layout.hasData = hasData(layout.items);
        unroll(layout);
        return layout;
    }

private:
    static constexpr std::size_t kMostOps = 512;

    struct Unroller {
        Layout& layout;
        int blanks = 0;
        bool fits = true;

        void add(LayoutOp::Kind kind, const LayoutItem* it)
        {
            if (layout.ops.size() >= kMostOps) {
                fits = false;
                return;
            }
            LayoutOp op;
            op.kind = kind;
            op.blanks = kind == LayoutOp::Kind::Slash ? 0 : blanks; // a line's end drops them
            blanks = 0;
            if (it) {
                op.width = it->width;
                op.digits = it->digits;
                if (kind == LayoutOp::Kind::Text) {
                    op.text = static_cast<std::uint32_t>(layout.opTexts.size());
                    op.length = static_cast<std::uint32_t>(it->text.size());
                    layout.opTexts += it->text;
                }
            }
            layout.ops.push_back(op);
        }

        void items(const std::vector<LayoutItem>& list)
        {
            for (const LayoutItem& it : list)
                if (fits)
                    item(it);
        }

        void item(const LayoutItem& it)
        {
            using K = LayoutItem::Kind;
            switch (it.kind) {
            case K::Text:
                return add(LayoutOp::Kind::Text, &it);
            case K::Blanks:
                if (it.repeat > 100000 - blanks) {
                    fits = false;
                    return;
                }
                blanks += it.repeat;
                return;
            case K::Slash:
                return add(LayoutOp::Kind::Slash, nullptr);
            case K::Group:
                for (int k = 0; k < it.repeat && fits; ++k)
                    items(it.items);
                return;
            default: {
                const LayoutOp::Kind kind = it.kind == K::Integer  ? LayoutOp::Kind::Integer
                                            : it.kind == K::Fixed ? LayoutOp::Kind::Fixed
                                            : it.kind == K::Exponent ? LayoutOp::Kind::Exponent
                                                                     : LayoutOp::Kind::Alpha;
                for (int k = 0; k < it.repeat && fits; ++k)
                    add(kind, &it);
                return;
            }
            }
        }
    };

    // The unrolled form; the blanks before the reversion point stay apart from it, as the
    // writing starts again there.
    static void unroll(Layout& layout)
    {
        Unroller u{layout};
        for (std::size_t i = 0; i < layout.items.size() && u.fits; ++i) {
            if (i == layout.reversionStart) {
                if (u.blanks > 0)
                    u.add(LayoutOp::Kind::Blanks, nullptr);
                layout.reversionOp = layout.ops.size();
            }
            u.item(layout.items[i]);
        }
        layout.unrolled = u.fits;
        if (!u.fits) {
            layout.ops.clear();
            layout.opTexts.clear();
            layout.reversionOp = 0;
        }
    }

    static bool hasData(const std::vector<LayoutItem>& items)
    {
        for (const auto& it : items) {
            switch (it.kind) {
            case LayoutItem::Kind::Integer:
            case LayoutItem::Kind::Fixed:
            case LayoutItem::Kind::Exponent:
            case LayoutItem::Kind::Alpha:
                return true;
            case LayoutItem::Kind::Group:
                if (hasData(it.items))
                    return true;
                break;
            default:
                break;
            }
        }
        return false;
    }

    [[noreturn]] void fail(const std::string& what) const
    {
        throw LayoutError("layout " + std::string(s_) + ": " + what + " at position " +
                          std::to_string(pos_ + 1));
    }

    void skipBlanks()
    {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t'))
            ++pos_;
    }
    bool at(char c)
    {
        skipBlanks();
        return pos_ < s_.size() && s_[pos_] == c;
    }
    void expect(char c)
    {
        if (!at(c))
            fail(std::string("'") + c + "' expected");
        ++pos_;
    }
    bool digitHere()
    {
        skipBlanks();
        return pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]));
    }
    int number()
    {
        if (!digitHere())
            fail("number expected");
        long n = 0;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
            n = n * 10 + (s_[pos_] - '0');
            if (n > 100000)
                fail("number too large");
            ++pos_;
        }
        return static_cast<int>(n);
    }

    std::vector<LayoutItem> itemList()
    {
        std::vector<LayoutItem> items;
        if (at(')'))
            return items;
        for (;;) {
            // "/" needs no comma around it.
            while (at('/')) {
                ++pos_;
                LayoutItem slash;
                slash.kind = LayoutItem::Kind::Slash;
                items.push_back(std::move(slash));
            }
            if (at(')'))
                return items;
            if (at(',')) {
                ++pos_;
                continue;
            }
            items.push_back(item());
            if (at(',')) {
                ++pos_;
                continue;
            }
            if (at('/'))
                continue;
            if (at(')'))
                return items;
            fail("',' expected");
        }
    }

    std::string quoted()
    {
        const char q = s_[pos_++];
        std::string t;
        for (;;) {
            if (pos_ >= s_.size())
                fail("unterminated text");
            const char c = s_[pos_++];
            if (c == q) {
                if (pos_ < s_.size() && s_[pos_] == q) { // doubled quote stands for one
                    t.push_back(q);
                    ++pos_;
                    continue;
                }
                return t;
            }
            t.push_back(c);
        }
    }

    LayoutItem item()
    {
        skipBlanks();
        if (pos_ >= s_.size())
            fail("item expected");
        LayoutItem it;
        if (s_[pos_] == '\'' || s_[pos_] == '"') {
            it.kind = LayoutItem::Kind::Text;
            it.text = quoted();
            return it;
        }
        const bool counted = digitHere();
        const int count = counted ? number() : 1;
        if (counted && count < 1)
            fail("repeat count below 1");
        skipBlanks();
        if (pos_ >= s_.size())
            fail("item expected");
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_])));
        if (c == '(') {
            ++pos_;
            it.kind = LayoutItem::Kind::Group;
            it.repeat = count;
            it.items = itemList();
            expect(')');
            return it;
        }
        if (c == '\'' || c == '"') {
            // n'text' repeats the text n times.
            LayoutItem text;
            text.kind = LayoutItem::Kind::Text;
            text.text = quoted();
            it.kind = LayoutItem::Kind::Group;
            it.repeat = count;
            it.items.push_back(std::move(text));
            return it;
        }
        ++pos_;
        it.repeat = count;
        switch (c) {
        case 'X':
            it.kind = LayoutItem::Kind::Blanks;
            return it;
        case 'I':
            it.kind = LayoutItem::Kind::Integer;
            it.width = positiveNumber();
            it.digits = 1;
            if (at('.')) {
                ++pos_;
                it.digits = number();
                if (it.digits > it.width)
                    fail("more digits than the width");
            }
            return it;
        case 'F':
            it.kind = LayoutItem::Kind::Fixed;
            it.width = positiveNumber();
            expect('.');
            it.digits = number();
            return it;
        case 'E':
            it.kind = LayoutItem::Kind::Exponent;
            it.width = positiveNumber();
            expect('.');
            it.digits = number();
            if (it.digits < 1)
                fail("an exponent field needs at least one digit");
            return it;
        case 'A':
            it.kind = LayoutItem::Kind::Alpha;
            it.width = digitHere() ? positiveNumber() : -1;
            return it;
        default:
            --pos_;
            fail(std::string("unknown item '") + s_[pos_] + "'");
        }
    }

    int positiveNumber()
    {
        const int n = number();
        if (n < 1)
            fail("width below 1");
        return n;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

} // namespace

Layout parseLayout(std::string_view text) { return Parser(text).parse(); }

namespace {

// Layouts parsed in this process, shared by its runs: nearly every layout is a constant of
// the program, so after the first run each is found here instead of being parsed again.
// Bounded: once full, a run keeps the layouts it parses itself (layouts built at run time
// from changing text go there then).
constexpr std::size_t kMostShared = 4096;

struct SharedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::mutex sharedMutex;
std::unordered_map<std::string, Layout, SharedHash, std::equal_to<>> sharedLayouts;

// The shared parse of text, or nullptr when the table is full.
const Layout* sharedLayout(std::string_view text)
{
    const std::lock_guard<std::mutex> lock(sharedMutex);
    const auto it = sharedLayouts.find(text);
    if (it != sharedLayouts.end())
        return &it->second;
    if (sharedLayouts.size() >= kMostShared)
        return nullptr;
    Layout parsed = parseLayout(text); // a fault raises LayoutError before anything is kept
    return &sharedLayouts.emplace(std::string(text), std::move(parsed)).first->second;
}

} // namespace

const Layout& LayoutCache::get(std::string_view text)
{
    // Layouts are mostly constants: their address finds them again without hashing the text,
    // and the text itself is still compared, so a reused buffer never picks a wrong layout.
    const auto p = reinterpret_cast<std::uintptr_t>(text.data());
    Recent& r = recent_[((p >> 4) ^ (p >> 14)) % recent_.size()];
    if (r.layout && r.data == text.data() && r.layout->source == text)
        return *r.layout;
    const Layout* layout = sharedLayout(text);
    if (!layout) {
        auto it = layouts_.find(text);
        if (it == layouts_.end())
            it = layouts_.emplace(std::string(text), parseLayout(text)).first;
        layout = &it->second;
    }
    r = {text.data(), layout};
    return *layout;
}

} // namespace quarn::engine
