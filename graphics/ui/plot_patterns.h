#pragma once
// The fills of the soil-layer column: hatches for codes 1 to 6 and the program's own small
// pattern pictures for codes 7 to 12, each in a screen-and-image and a paper version.

#include <QBrush>
#include <QImage>

namespace quarn {

// The picture of pattern code 7 to 12 (a null image for other codes): 80 x 80 or 30 x 42
// for the screen and images, 96 x 96, 96 x 69 or 96 x 192 for paper.
QImage PatternImage(int code, bool paper);

// The brush of a soil-layer band: black hatch (1 rising to the right, 2 falling to the right,
// 3 cross, 4 diagonal cross, 5 horizontal, 6 vertical), the pattern picture (7 to 12), no
// fill for any other code.
QBrush PatternBrush(int code, bool paper);

}  // namespace quarn
