#include "graphics/model/layer_bands.h"

#include <array>

namespace quarn {

namespace {

struct SoilBand {
    const char* name;
    int pattern;
};

// By soil-type code 1 to 9.
constexpr std::array<SoilBand, 9> soilBands{{{" SAND ", 7}, {" CLAY ", 1}, {" SHALE ", 8},
                                              {" ROCK ", 9}, {" WEAK ROCK ", 10}, {" GW ", 12},
                                              {" ROCK ", 9}, {" GW ", 11}, {" GRAVEL ", 12}}};

bool knownType(int soilType)
{
    return soilType >= 1 && soilType <= static_cast<int>(soilBands.size());
}

}  // namespace

std::string LayerBandName(int soilType, int row)
{
    if (knownType(soilType))
        return soilBands[static_cast<std::size_t>(soilType - 1)].name;
    return "LAYER " + std::to_string(row + 1);
}

int LayerPatternCode(int soilType)
{
    return knownType(soilType) ? soilBands[static_cast<std::size_t>(soilType - 1)].pattern : 0;
}

void AddLayersGraphPlot(TGraphPlot& plt, const TLayerBandSource& source)
{
    if (plt.LineCount() < 1 || plt.Count() < 1)
        return;
    const bool elevation = source.UseElevation == 1;
    const Extended top = elevation ? source.ValElevation : 0;
    plt.LayersTop = top;
    plt.SetLayerLineCount(static_cast<int>(source.layers.size()));
    plt.SetLayerCount(1);
    for (int r = 0; r < plt.LayerLineCount(); ++r) {
        const TSoilLayerRow& layer = source.layers[static_cast<std::size_t>(r)];
        TLine& band = plt.LayerLines(r);
        band.SetLineName(LayerBandName(layer.soilType, r));
        band[0].x = LayerPatternCode(layer.soilType);
        band[0].y = elevation ? top - layer.bottomDepth : layer.bottomDepth;
    }
}

}  // namespace quarn
