#include "text/layout_writer.h"

#include "base/engine_error.h"
#include "text/number_fields.h"

namespace quarn::engine {

namespace {

class Writer {
public:
    Writer(const Layout& layout, std::span<const Value> values) : layout_(layout), values_(values) {}

    std::vector<std::string> run()
    {
        if (!values_.empty() && !layout_.hasData)
            fail("values given to a layout that takes none");
        if (items(layout_.items, 0)) {
            while (next_ < values_.size()) {
                endLine();
                const std::size_t before = next_;
                if (!items(layout_.items, layout_.reversionStart))
                    break;
                if (next_ == before)
                    fail("values left and the part written again takes none");
            }
        }
        endLine();
        return std::move(lines_);
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw LayoutError("layout " + layout_.source + ": " + what);
    }

    void endLine()
    {
        lines_.push_back(std::move(line_));
        line_.clear();
        pendingBlanks_ = 0;
    }

    // Blanks of nX only move the position: they reach the line when something follows.
    void put(const std::string& s)
    {
        line_.append(pendingBlanks_, ' ');
        pendingBlanks_ = 0;
        line_ += s;
    }

    // False once an item needs a value and none is left.
    bool items(const std::vector<LayoutItem>& list, std::size_t from)
    {
        for (std::size_t i = from; i < list.size(); ++i)
            if (!item(list[i]))
                return false;
        return true;
    }

    bool item(const LayoutItem& it)
    {
        using K = LayoutItem::Kind;
        switch (it.kind) {
        case K::Text:
            put(it.text);
            return true;
        case K::Blanks:
            pendingBlanks_ += static_cast<std::size_t>(it.repeat);
            return true;
        case K::Slash:
            endLine();
            return true;
        case K::Group:
            for (int k = 0; k < it.repeat; ++k)
                if (!items(it.items, 0))
                    return false;
            return true;
        default:
            for (int k = 0; k < it.repeat; ++k) {
                if (next_ >= values_.size())
                    return false;
                put(field(it, values_[next_]));
                ++next_;
            }
            return true;
        }
    }

    std::string field(const LayoutItem& it, const Value& v) const
    {
        const auto place = [this] { return "value " + std::to_string(next_ + 1); };
        switch (it.kind) {
        case LayoutItem::Kind::Integer:
            if (!v.isInt())
                fail(place() + " is not an integer");
            return formatInteger(v.asInt(), it.width, it.digits);
        case LayoutItem::Kind::Fixed:
            if (v.isText())
                fail(place() + " is not a number");
            return formatFixed(v.asReal(), it.width, it.digits);
        case LayoutItem::Kind::Exponent:
            if (v.isText())
                fail(place() + " is not a number");
            return formatExponent(v.asReal(), it.width, it.digits);
        default:
            if (!v.isText())
                fail(place() + " is not a text");
            return formatText(v.asText(), it.width);
        }
    }

    const Layout& layout_;
    std::span<const Value> values_;
    std::size_t next_ = 0;
    std::string line_;
    std::size_t pendingBlanks_ = 0;
    std::vector<std::string> lines_;
};

} // namespace

std::vector<std::string> formatLayout(const Layout& layout, std::span<const Value> values)
{
    return Writer(layout, values).run();
}

std::vector<std::string> formatLayout(std::string_view layout, std::span<const Value> values)
{
    return formatLayout(parseLayout(layout), values);
}

std::vector<std::string> formatFree(std::span<const Value> values)
{
    constexpr std::size_t kMaxLine = 80;
    std::vector<std::string> lines;
    std::string line;
    for (const Value& v : values) {
        const std::string f = v.isInt()    ? freeFormatInteger(v.asInt())
                              : v.isReal() ? freeFormatReal(v.asReal())
                                           : " " + v.asText();
        if (!line.empty() && line.size() + f.size() > kMaxLine) {
            lines.push_back(std::move(line));
            line.clear();
        }
        line += f;
    }
    lines.push_back(std::move(line));
    return lines;
}

} // namespace quarn::engine
