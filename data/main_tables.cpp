/*
 * Builds the project's fixed grid tables, all joined to the one Registry. These are nine soil
 * parameter templates with identifiers 1 to 7, 31 and 32, the soil-layer table D (identifier 21)
 * and the t-z depth table (identifier 10). Small helpers add typed columns with heading lines,
 * units, defaults and bounds. Each template is a two-row table, D lists the templates by
 * identifier in its layer-data column, and the constructor finally sizes every table to its
 * minimum rows. SoilTemplate maps a soil code to a template through that column, so the codes
 * follow the order of the identifier list.
 */
#include "data/main_tables.h"

#include <string>
#include <utility>

namespace quarn {

namespace {

using TLines = std::vector<std::string>;

// Units and default are optional; the default stays 0 unless given, as the LRFD factors pass 1.0.
void addReal(TGridTable& table, TLines heading, std::string units = {}, Extended value = 0.0L)
{
    auto column = std::make_unique<TFloatColumn>();
    column->SetHeading(std::move(heading));
    column->UnitsString = std::move(units);
    column->Default = value;
    table.AddColumn(std::move(column));
}

void addInt(TGridTable& table, TLines heading, int value, int minimum, int maximum)
{
    auto column = std::make_unique<TIntColumn>();
    column->SetHeading(std::move(heading));
    column->Default = value;
    column->Minimum = minimum;
    column->Maximum = maximum;
    table.AddColumn(std::move(column));
}

void addEnum(TGridTable& table, TLines heading, TLines names)
{
    auto column = std::make_unique<TEnumColumn>();
    column->SetHeading(std::move(heading));
    column->SetNames(std::move(names));
    table.AddColumn(std::move(column));
}

std::unique_ptr<TGridTable> newTable(TGridTableRegistry& registry, int identifier,
                                     std::string caption, int minRows, int maxRows)
{
    auto table = std::make_unique<TGridTable>(registry);
    // The fixed identifier is what D's layer-data column later looks the template up by, so it
    // must match the list there.
    table->SetIdentifier(identifier);
    table->Caption = std::move(caption);
    table->SetMinRows(minRows);
    table->SetMaxRows(maxRows);
    return table;
}

// Templates 1 to 7 carry the location caption and hard-wired buttons; 31 and 32 do not.
std::unique_ptr<TGridTable> newTemplate(TGridTableRegistry& registry, int identifier,
                                        std::string caption)
{
    // Every template has exactly two rows, one for the top and one for the bottom of a layer
    // (kLayerTopRow, kLayerBottomRow).
    auto table = newTable(registry, identifier, std::move(caption), 2, 2);
    // The bound 7 splits identifiers 1 to 7 from 31 and 32, so a new template numbered 8 to 30
    // would also get the caption and buttons.
    if (identifier <= 7) {
        table->TopLeft = "Location, 1=Top, 2=Bottom";
        table->HardwiredButton = true;
    }
    return table;
}

std::unique_ptr<TGridTable> sandTemplate(TGridTableRegistry& registry)
{
    auto t = newTemplate(registry, 1, "Sand Layer Data");
    addReal(*t, {"Total Unit Weight", " "}, "F/L2^3");
    addReal(*t, {"  ", "Friction Angle"});
    addInt(*t, {"Blow Counts", "-Optional-"}, 0, 0, 100);
    addReal(*t, {"  ", "Ko  "});
    addReal(*t, {"  ", "Beta  "});
    addInt(*t, {"Method"}, 1, 1, 2);  // side-friction method: 1 Ko, 2 Beta, 3 OCR
    addReal(*t, {"Interface Angle"});
    addReal(*t, {"OCR"});
    return t;
}

// Clay and shale share their columns.
std::unique_ptr<TGridTable> clayTemplate(TGridTableRegistry& registry, int identifier,
                                         std::string caption)
{
    // Called with identifier 2 for clay and 3 for shale; only the caption and identifier differ.
    auto t = newTemplate(registry, identifier, std::move(caption));
    addReal(*t, {"Total Unit Weight", " "}, "F/L2^3");
    addReal(*t, {"Cohesion", " "}, "F/L2^2");
    addInt(*t, {"Blow Counts", "-Optional-"}, 0, 0, 100);
    addReal(*t, {"Alpha", "Factor"});
    addReal(*t, {"Bearing Capacity", "Coefficient, Nc"});
    return t;
}

// Both strong-rock templates; the later one spells two headings differently.
std::unique_ptr<TGridTable> strongRockTemplate(TGridTableRegistry& registry, int identifier,
                                               std::string thicknessLine, TLines rqdHeading)
{
    // Called with 4 and 7; both share the caption, and only the thickness line and RQD heading
    // vary.
    auto t = newTemplate(registry, identifier, "Strong Rock Layer Data");
    addReal(*t, {"Rock Compressive", "Strength"}, "F/L2^2");
    addReal(*t, {"Concrete Compressive", "Strength"}, "F/L2^2");
    addReal(*t, {"Discontinuity", "Spacing"}, "L2");
    addReal(*t, {std::move(thicknessLine), "Thickness"}, "L2");
    addReal(*t, {"Socket", "Diameter"}, "L2");
    addReal(*t, {"Elastic", "Modulus"}, "F/L^2");
    addReal(*t, std::move(rqdHeading));
    addReal(*t, {"Total Unit Weight"}, "F/L2^3");
    return t;
}

std::unique_ptr<TGridTable> decomposedRockTemplate(TGridTableRegistry& registry)
{
    auto t = newTemplate(registry, 5, "Decomposed Geo. Layer Data");
    addReal(*t, {"Total Unit Weight,", " "}, "F/L2^3");
    addInt(*t, {"Blow Counts", "(SPT Test)"}, 0, 0, 100);
    addReal(*t, {"Poisson's", "Ratio"});
    addReal(*t, {"Young's Modulus", "-optional-"}, "F/L^2");
    addReal(*t, {"Socket", "Diameter"}, "L2");
    return t;
}

std::unique_ptr<TGridTable> weakRockTemplate(TGridTableRegistry& registry)
{
    auto t = newTemplate(registry, 6, "Weak Rock Layer Data");
    addReal(*t, {"Rock Compressive", "Strength"}, "F/L2^2");
    addEnum(*t, {"Interface", "Condition"},
            {"Rough Surface w/closed joints", "Smooth Surface w/closed joints",
             "Rough Surface w/open joints", "Smooth Surface w/open joints"});
    addReal(*t, {"Concrete ", "Slump"}, "L");
    addReal(*t, {"Interface Friction", "Angle, Deg."});
    addReal(*t, {"Socket ", "Diameter"}, "L2");
    addReal(*t, {"Elastic Modulus of", "Rock Core"}, "F/L^2");
    addReal(*t, {"RQD", "(%)"});
    addReal(*t, {"Total Unit Weight"}, "F/L2^3");
    return t;
}

// Gravelly sand and gravel share their columns.
std::unique_ptr<TGridTable> gravelTemplate(TGridTableRegistry& registry, int identifier,
                                           std::string caption)
{
    // Called with 31 and 32, which follow 7 in D's template list and so serve soil codes 8 and 9.
    auto t = newTemplate(registry, identifier, std::move(caption));
    addReal(*t, {"Total Unit Weight", ""}, "F/L2^3");
    addInt(*t, {"Blow Counts"}, 0, -2147483600, 2147483600);
    addReal(*t, {"Beta", "(optional)"});
    return t;
}

std::unique_ptr<TGridTable> layerTable(TGridTableRegistry& registry)
{
    // D allows from 1 to 40 layers, one row per layer.
    auto t = newTable(registry, 21, "Soil Layer Data", 1, 40);
    t->TopLeft = "Layer";
    // The soil-type names run in the same order as the template identifiers below, so the nth name
    // pairs with the nth template.
    addEnum(*t, {"                    Soil Type                      "},
            {"sand (FHWA Spec.)", "clay (FHWA Spec.)", "shale (Reese &Aurora)",
             std::string("strong rock (FHWA - use either side friction or end ") + "bearing)",
             "decomposed rock/gravel (FHWA Spec.)", "weak rock (FHWA Spec.)",
             "strong rock (side friction+end bearing)", "gravelly sand (Rollins et al)",
             "gravel (Rollins et al)"});
    addReal(*t, {"Depth at Bottom ", "of each Layer"}, "L2");
    // This column holds a sub-table per row; its template list gives, by list position, the
    // template for each soil type.
    auto layerData = std::make_unique<TTableColumn>();
    layerData->SetHeading({"                   Layer  Data", "               "});
    // Added by identifier rather than position, so lookups hold whatever order the tables joined
    // the registry in.
    for (int identifier : {1, 2, 3, 4, 5, 6, 7, 31, 32})
        layerData->Templates().AddByIdent(identifier);
    t->AddColumn(std::move(layerData));
    addReal(*t, {"Max. Side ", "Friction"}, "F/L2^2");
    addReal(*t, {"Max. End ", "Bearing"}, "F/L2^2");
    addReal(*t, {"LRFD Resistance Factor", "(Side Friction)"}, {}, 1.0L);
    addReal(*t, {"LRFD Resistance Factor", "(End Bearing)"}, {}, 1.0L);
    return t;
}

std::unique_ptr<TGridTable> tzDepthTable(TGridTableRegistry& registry)
{
    auto t = newTable(registry, 10, "Generated t-z curves", 1, 50);
    addReal(*t, {"Depth"}, "L2");
    return t;
}

}  // namespace

TMainTables::TMainTables()
{
    tblDataSand = sandTemplate(Registry);
    tblDataClay = clayTemplate(Registry, 2, "Clay Layer Data");
    tblDataShale = clayTemplate(Registry, 3, "Shale Layer Data");
    tblDataStrongRock = strongRockTemplate(Registry, 4, "Dicontinuity", {"  ", "RQD, %"});
    tblDataGravel = decomposedRockTemplate(Registry);
    tblDataWeakRock = weakRockTemplate(Registry);
    tblNewStrongRock = strongRockTemplate(Registry, 7, "Discontinuity", {"", "RQD,%"});
    tblDataGravellysand = gravelTemplate(Registry, 31, "Gravelly Sand Layer Data");
    tblRollinsGravel = gravelTemplate(Registry, 32, "Gravel Layer Data");
    D = layerTable(Registry);
    TblTZDepth = tzDepthTable(Registry);
    // Runs after all tables exist, so each starts at its minimum: two rows for a template, one for
    // D and TblTZDepth.
    for (TGridTable* table : All())
        table->SetRowCount(table->MinRows());
}

std::vector<TGridTable*> TMainTables::All() const
{
    return {tblDataSand.get(),       tblDataClay.get(),         tblDataShale.get(),
            tblDataStrongRock.get(), tblDataGravel.get(),       tblDataWeakRock.get(),
            tblNewStrongRock.get(),  tblDataGravellysand.get(), tblRollinsGravel.get(),
            D.get(),                 TblTZDepth.get()};
}

TGridTable* TMainTables::SoilTemplate(int soilType) const
{
    // Throws std::bad_cast if column kLayerDataCol of D is not a TTableColumn.
    const TGridTableList& templates =
        dynamic_cast<const TTableColumn&>(D->Columns(kLayerDataCol)).Templates();
    // Codes are 1-based: soil code 8 reads list entry 7, identifier 31, gravelly sand. A code
    // beyond the list, or a template absent from the registry, gives none.
    if (soilType < 1 || soilType > templates.Count())
        return nullptr;
    return templates.Elements(soilType - 1);
}

}  // namespace quarn
