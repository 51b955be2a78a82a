/*
 * Four fixed help texts, each a compile-time pointer to a string literal, for the soil-layer
 * tables: a general layer text, an LRFD variant of it, and one text each for sand and clay layers.
 */
#pragma once
// The explanatory texts of the main window's soil-layer tables, as the grid editor shows
// them ("\r" breaks a line, "\xC2\xB7" is the middle dot in UTF-8).

namespace quarn {

inline constexpr const char* kLayerTableComments =
    "Max. Side Friction and Max. End Bearing:\r\xC2\xB7 If entries are left as zero, the program assumes no limits "
    "in side friction and end bearing computed by the program.";
// Repeats the general layer text word for word and appends the LRFD resistance-factor note, so an
// edit to the first text has to be copied here to keep the two alike.
inline constexpr const char* kLayerTableCommentsLrfd =
    "Max. Side Friction and Max. End Bearing:\r\xC2\xB7 If entries are left as zero, the program assumes no limits "
    "in side friction and end bearing computed by the program.\rLRFD Resistance Factors\r\xC2\xB7 Options for "
    "entering LRFD resistance factors for side friction and for for tip resistance in each layer.";
// Tells the user that friction angle wins over blow counts and that Ko and Beta are alternatives,
// with zero in both meaning a generated Beta.
inline constexpr const char* kSandTableComments =
    "The user may optionally enter blow counts only in cases the friction angle is not readily available.\rWhen "
    "both friction angels and blow counts are entered, only friction angels are used for computation. \rIf the "
    "user intends to use Ko for side-friction computation, please leave Beta as zero. \rIf the user intends to use "
    "Beta coefficient for side-friction computation, please leave Ko as zero.\rIf the user designates zero values "
    "for both Ko and Beta, the program will internally generate Beta for \rside-friction computation.";
inline constexpr const char* kClayTableComments =
    "The user may optionally enter blow counts only in cases the cohesion is not readily available.\rIf the user "
    "designates zero values for both Alpha factor and Nc,\rthe program will internally generate those values "
    "during computation.";

}  // namespace quarn
