#include "app/core/check_data.h"

#include "data/format_settings.h"
#include "data/number_text.h"

namespace quarn {

namespace {

// The program's default real-to-text conversion.
std::string realText(Extended value)
{
    return FormatGeneral(value, 15, FormatSettings().DecimalSeparator);
}

}  // namespace

Extended MinimumLayerThickness(int fUnits)
{
    return fUnits == 2 ? 0.6L : 2.0L;
}

std::optional<std::string> CheckDataFailure(const TCheckDataInput& in)
{
    const Extended minimum = MinimumLayerThickness(in.fUnits);
    const std::string unit = in.fUnits == 2 ? " m" : " ft";

    Extended previousBottom = 0;
    for (std::size_t r = 0; r < in.bottomDepths.size(); ++r) {
        const Extended thickness = in.bottomDepths[r] - previousBottom;
        if (minimum > thickness)
            return "Thickness of layer should be at least " + realText(minimum) + unit + "\r" +
                   "to avoid numerical errors. " + "\r" + "Please check layer " + std::to_string(r + 1) +
                   " . Thickness = " + realText(thickness) + unit;
        previousBottom = in.bottomDepths[r];
    }

    const Extended bottom = in.bottomDepths.empty() ? 0 : in.bottomDepths.back();
    const Extended needed = 2 * in.DSTART + in.PD;
    if (in.bottomDepths.empty() || bottom < needed)
        return "Depth of Bottom Layer, " + realText(bottom) + unit + "\r" +
               "should be at least the shaft length plus two shaft diameters " + realText(needed) + unit + "\r" +
               "to perform analysis. " + "\r" + "Please check !";

    if (in.IPENT == 1) {
        const Extended minimumLength = 6 * in.DSTART + in.TOPLENG + in.BS;
        if (minimumLength > in.PD)
            return "Minimum Depth for Mutiple Shaft Lengths should be \rat least six shaft diameters plus "
                   "exclusion zone\rto perform analysis. \rDefined maximum length: " +
                   realText(in.PD) + " " + unit + "\r" + "is smaller than minimum required: " +
                   realText(minimumLength) + " " + unit + "\r" + "Please check !";
    }
    // The library writes the chart block for any switch above 0; anything but 0 and 1 is a
    // damaged or hand-made file.
    if (in.IChart != 0 && in.IChart != 1)
        return "Design chart option should be 0 (no design charts) or 1 (design charts).\r"
               "The project gives " + std::to_string(in.IChart) + ".\r" + "Please check !";
    return std::nullopt;
}

}  // namespace quarn
