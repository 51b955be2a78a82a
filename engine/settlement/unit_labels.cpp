#include "settlement/unit_labels.h"

#include "core/units.h"

namespace quarn::engine {

TzUnitLabels SetUnitLabels(Int IUNIT)
{
    if (IUNIT == kEnglishUnits)
        return {"IN.", "IN.", "TON", "PSI", "SQ IN"};
    return {" M.", " M.", "KN.", "KPA", " SQ M"};
}

} // namespace quarn::engine
