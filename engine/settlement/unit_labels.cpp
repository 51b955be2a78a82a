#include "settlement/unit_labels.h"

namespace quarn::engine {

TzUnitLabels SetUnitLabels(Int IUNIT)
{
    if (IUNIT == 1)
        return {"IN.", "IN.", "TON", "PSI", "SQ IN"};
    return {" M.", " M.", "KN.", "KPA", " SQ M"};
}

} // namespace quarn::engine
