#pragma once

#include "text/channels.h"

#include <initializer_list>
#include <string_view>

namespace quarn::engine {

// An echo line that also goes to the console: the console copy first, then the report.
inline void outConsoleAndReport(Channels& ch, std::string_view layout, std::initializer_list<Value> values = {})
{
    out(ch, Channel::Console, layout, values);
    out(ch, Channel::Report, layout, values);
}

} // namespace quarn::engine
