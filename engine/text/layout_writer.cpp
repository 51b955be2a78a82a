/*
 * Turns a parsed layout and a sequence of values into text lines ended by CR LF, and also writes
 * values in free format. The Writer walks either the layout's unrolled op list or its item tree,
 * taking values in order for each I, F, E or A field and handing them to the number-field writers.
 * Those writers fill columns reserved in the output string, which is kept padded with blanks past
 * its written end. When the layout is used up and values remain, the Writer ends the line and
 * resumes at the reversion point. The string-returning functions build the text in a fresh string
 * and split it at each CR LF.
 */
#include "text/layout_writer.h"

#include "base/engine_error.h"
#include "text/number_fields.h"

#include <cstring>

namespace quarn::engine {

namespace {

// Appends the lines of a layout to out, each ended by CR LF. The text grows in blanks
// ahead of the writing: nX and the padding of fields need no writing, and the fields
// are written in place.
class Writer {
public:
    Writer(const Layout& layout, std::span<const Value> values, std::string& out)
        : layout_(layout), values_(values), out_(out), start_(out.size()), pos_(out.size())
    {
    }

    // If the first pass stops at a data item with no value left, the loop is skipped. After a full
    // pass, each further pass starts a new line at the reversion point. Example: layout (I5) with
    // three integers takes three passes and writes three lines.
    void run()
    {
        try {
            if (values_.size() != 0 && !layout_.hasData)
                fail("values given to a layout that takes none");
            const bool unrolled = layout_.unrolled;
            if (unrolled ? ops(0) : items(layout_.items, 0)) {
                while (next_ < values_.size()) {
                    endLine();
                    const std::size_t before = next_;
                    if (!(unrolled ? ops(layout_.reversionOp) : items(layout_.items, layout_.reversionStart)))
                        break;
                    // A pass from the reversion point that takes no value would repeat forever, so
                    // it is refused.
                    if (next_ == before)
                        fail("values left and the part written again takes none");
                }
            }
            endLine();
        } catch (...) {
            out_.resize(start_); // nothing of a failed write stays
            throw;
        }
        // Cuts the spare blanks that room added past the written end.
        out_.resize(pos_);
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw LayoutError("layout " + layout_.source + ": " + what);
    }

    void endLine()
    {
        // Blanks from nX still pending at a line's end are dropped, so no line ends in nX blanks.
        pendingBlanks_ = 0;
        std::memcpy(room(2), "\r\n", 2);
    }

    // Blanks of nX only move the position: they reach the line when something follows.
    // Returns the n characters to fill, after the blanks; they hold blanks.
    char* room(std::size_t n)
    {
        // Pending blanks are skipped rather than written, because out_ already holds blanks past
        // pos_. Example: pos_ 10, two pending blanks and n 5 give end 17 and a pointer at 12. The
        // extra 256 columns let later calls find room without resizing.
        const std::size_t end = pos_ + pendingBlanks_ + n;
        if (end > out_.size())
            out_.resize(end + 256, ' ');
        char* p = out_.data() + (end - n);
        pos_ = end;
        pendingBlanks_ = 0;
        return p;
    }

    // False once an op needs a value and none is left.
    bool ops(std::size_t from)
    {
        const std::vector<LayoutOp>& list = layout_.ops;
        for (std::size_t i = from; i < list.size(); ++i) {
            const LayoutOp& op = list[i];
            using K = LayoutOp::Kind;
            switch (op.kind) {
            case K::Blanks:
                pendingBlanks_ += static_cast<std::size_t>(op.blanks);
                break;
            case K::Text:
                pendingBlanks_ += static_cast<std::size_t>(op.blanks);
                std::memcpy(room(op.length), layout_.opTexts.data() + op.text, op.length);
                break;
            case K::Slash:
                endLine();
                break;
            default:
                // The value is checked before the op's blanks are added, so stopping here leaves
                // no blanks owed.
                if (next_ >= values_.size())
                    return false;
                pendingBlanks_ += static_cast<std::size_t>(op.blanks);
                field(op.kind == K::Integer    ? LayoutItem::Kind::Integer
                      : op.kind == K::Fixed    ? LayoutItem::Kind::Fixed
                      : op.kind == K::Exponent ? LayoutItem::Kind::Exponent
                                               : LayoutItem::Kind::Alpha,
                      op.width, op.digits, next_);
                ++next_;
                break;
            }
        }
        return true;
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
            std::memcpy(room(it.text.size()), it.text.data(), it.text.size());
            return true;
        case K::Blanks:
            // For X items, repeat is the count of blanks, not a number of repetitions.
            pendingBlanks_ += static_cast<std::size_t>(it.repeat);
            return true;
        case K::Slash:
            endLine();
            return true;
        case K::Group:
            // Each repetition reruns the group's items from the start. Running out inside any
            // repetition stops the whole layout.
            for (int k = 0; k < it.repeat; ++k)
                if (!items(it.items, 0))
                    return false;
            return true;
        default:
            for (int k = 0; k < it.repeat; ++k) {
                if (next_ >= values_.size())
                    return false;
                field(it.kind, it.width, it.digits, next_);
                ++next_;
            }
            return true;
        }
    }

    void field(LayoutItem::Kind kind, int width, int digits, std::size_t v)
    {
        // Messages number values from one. next_ is the value being written, the same as v.
        const auto place = [this] { return "value " + std::to_string(next_ + 1); };
        const std::size_t w = static_cast<std::size_t>(width > 0 ? width : 0);
        switch (kind) {
        case LayoutItem::Kind::Integer:
            if (!values_[v].isInt())
                fail(place() + " is not an integer");
            putInteger(room(w), values_[v].asInt(), width, digits);
            return;
        // F and E refuse only texts, so an integer value passes this check.
        case LayoutItem::Kind::Fixed:
            if (values_[v].isText())
                fail(place() + " is not a number");
            putFixed(room(w), values_[v].asReal(), width, digits);
            return;
        case LayoutItem::Kind::Exponent:
            if (values_[v].isText())
                fail(place() + " is not a number");
            putExponent(room(w), values_[v].asReal(), width, digits);
            return;
        default: {
            if (!values_[v].isText())
                fail(place() + " is not a text");
            const std::string_view t = values_[v].asText();
            // A text at least as long as the width keeps its first w characters. A shorter text is
            // right-aligned in the blanks that room returns. Example: A5 with AB gives three
            // blanks then AB, and A3 with ABCDE gives ABC. Without a width, the whole text is
            // written.
            if (width < 0 || t.size() >= w) {
                const std::size_t n = width < 0 ? t.size() : w;
                std::memcpy(room(n), t.data(), n);
            } else {
                std::memcpy(room(w) + (w - t.size()), t.data(), t.size());
            }
            return;
        }
        }
    }

    const Layout& layout_;
    std::span<const Value> values_;
    std::string& out_;
    std::size_t start_;
    std::size_t pos_; // the end of the text written; out_ holds blanks after it
    std::size_t next_ = 0;
    std::size_t pendingBlanks_ = 0;
};

// The lines of text ended by CR LF.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Both writers end every line, the last included, with CR LF, so each search finds one.
        // The CR LF is dropped and empty lines are kept.
        const std::size_t end = text.find("\r\n");
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

} // namespace

void appendLayout(std::string& out, const Layout& layout, std::span<const Value> values)
{
    Writer(layout, values, out).run();
}

void appendFree(std::string& out, std::span<const Value> values)
{
    constexpr std::size_t kMaxLine = 80;
    // Line length is counted from out's size on entry, so text already in out does not count
    // toward the 80 columns.
    std::size_t lineStart = out.size();
    char field[kFreeFieldWidth];
    for (const Value& v : values) {
        std::size_t n = 0;
        const char* f = field;
        if (v.isInt()) {
            putInteger(field, v.asInt(), 12);
            n = 12;
        } else if (v.isReal()) {
            putFreeReal(field, v.asReal());
            n = kFreeFieldWidth;
        } else {
            // A text takes one extra column for the blank written before it.
            n = v.asText().size() + 1;
        }
        // A break is made only when the line already holds something, so a value wider than 80
        // columns still gets a line of its own. Example: six integers fill 72 columns, and a
        // seventh would reach 84, so it starts a new line.
        if (out.size() > lineStart && out.size() - lineStart + n > kMaxLine) {
            out.append("\r\n", 2);
            lineStart = out.size();
        }
        if (v.isText()) {
            out.push_back(' ');
            out.append(v.asText());
        } else {
            out.append(f, n);
        }
    }
    // With no values, this writes a single empty line.
    out.append("\r\n", 2);
}

std::vector<std::string> formatLayout(const Layout& layout, std::span<const Value> values)
{
    std::string out;
    // Writing into an empty string means splitLines sees only this call's lines.
    appendLayout(out, layout, values);
    return splitLines(out);
}

std::vector<std::string> formatLayout(std::string_view layout, std::span<const Value> values)
{
    // The text is parsed again on each call; no LayoutCache is used here.
    return formatLayout(parseLayout(layout), values);
}

std::vector<std::string> formatFree(std::span<const Value> values)
{
    std::string out;
    appendFree(out, values);
    return splitLines(out);
}

} // namespace quarn::engine
