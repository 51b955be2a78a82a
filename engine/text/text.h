#pragma once

// The engine's text input and output. Every engine routine writes and reads through it.
//
// Writing, with the layouts exactly as the report and file descriptions give them:
//     out(rs.ch, Channel::Report, "(/,5X,'PROPOSED DEPTH =',F10.1,' FT')", {rs.DGH});
//     out(rs.ch, Channel::Report, "(8X,I5,I11,E16.4)", {h, 10, depth});
//     outFree(rs.ch, Channel::PlotData, {rs.ILEN, rs.IDIA, id2});   // free format
// Values are Int, Real (a double becomes Real) or text; other integer types need a cast.
// Items: nX, Iw, Iw.m, Fw.d, Ew.d (0.dddE+xx), A, Aw (right-aligned when shorter), quoted
// texts ('' inside stands for '), "/" (ends the line), n(...) groups, repeat counts (3F9.2,
// 73('=')); nX blanks with nothing after them on the line are not written. A number too wide for its field becomes a field of "*"; ties round away from
// zero; values left over start a new line at the last top-level group. A layout is
// parsed once per process and cached by its text (see LayoutCache); a malformed layout or
// a value of the wrong kind raises LayoutError. Every line is written with CR LF; numbers never depend on the
// locale. Console (channel 0) output is discarded: each layout is formatted there once, as a check.
//
// For tests or for lines built first: formatLayout(text, values) and formatFree(values)
// return the lines; formatFixed/formatExponent/formatInteger give single fields.
//
// Reading (free format): FreeReader rd(rs.ch.input(Channel::Project));
//     rd.read({rs.NLAYER, rs.WTD, rs.P});  // one statement; Int items need integer text
//     std::string title = rd.readText(72);
// Errors raise EngineIoError naming file, line and item; the run then ends with status 3.

#include "text/channels.h"
#include "text/free_reader.h"
#include "text/layout.h"
#include "text/layout_writer.h"
#include "text/number_fields.h"
#include "text/value.h"
