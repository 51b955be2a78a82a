/*
 * Holds two things: the column-kind entries that map a C++ type to a stream index and a factory,
 * and the live tables in join order with the identifier counter. Tables call join, leave,
 * newIdentifier and identifierTaken through friendship. Lookups by position, pointer or identifier
 * scan fTables linearly and give -1 or none on a miss.
 */
#include "data/grid_table_registry.h"

#include "data/column_kinds.h"

#include <algorithm>
#include <climits>

namespace quarn {

TGridTableRegistry::TGridTableRegistry()
{
    RegisterColumnClass<TEnumColumn>(kEnumColumnIndex);
    RegisterColumnClass<TIntColumn>(kIntColumnIndex);
    RegisterColumnClass<TFloatColumn>(kFloatColumnIndex);
    RegisterColumnClass<TTableColumn>(kTableColumnIndex);
    RegisterColumnClass<TStringColumn>(kStringColumnIndex);
}

TGridTableRegistry::~TGridTableRegistry()
{
    // Cleared so that a table outliving the registry does not reach it through a dangling pointer.
    for (TGridTable* table : fTables)
        table->fRegistry = nullptr;
}

void TGridTableRegistry::RegisterColumnClass(std::type_index kind, int index,
                                             TColumnFactory factory)
{
    // Duplicates are kept; lookups return the first match, and UnregisterColumnClass removes every
    // entry of the kind.
    fKinds.push_back(TEntry{kind, index, std::move(factory)});
}

int TGridTableRegistry::ColumnClassIndex(std::type_index kind) const
{
    for (const TEntry& entry : fKinds) {
        if (entry.kind == kind)
            return entry.index;
    }
    return -1;
}

const TGridTableRegistry::TColumnFactory* TGridTableRegistry::ColumnClassOf(int index) const
{
    for (const TEntry& entry : fKinds) {
        if (entry.index == index)
            return &entry.factory;
    }
    return nullptr;
}

void TGridTableRegistry::UnregisterColumnClass(std::type_index kind)
{
    std::erase_if(fKinds, [&](const TEntry& entry) { return entry.kind == kind; });
}

TGridTable* TGridTableRegistry::TableAt(int position) const
{
    if (position < 0 || position >= TableCount())
        return nullptr;
    return fTables[static_cast<std::size_t>(position)];
}

int TGridTableRegistry::TableIndexOf(const TGridTable* table) const
{
    const auto found = std::find(fTables.begin(), fTables.end(), table);
    return found == fTables.end() ? -1 : static_cast<int>(found - fTables.begin());
}

int TGridTableRegistry::TableIndexOfIdentifier(int identifier) const
{
    // A negative identifier matches nothing, even if some table holds one.
    if (identifier < 0)
        return -1;
    for (int i = 0; i < TableCount(); ++i) {
        if (fTables[static_cast<std::size_t>(i)]->Identifier() == identifier)
            return i;
    }
    return -1;
}

void TGridTableRegistry::join(TGridTable& table) { fTables.push_back(&table); }

void TGridTableRegistry::leave(TGridTable& table) { std::erase(fTables, &table); }

int TGridTableRegistry::newIdentifier()
{
    // Skips identifiers already held, so a new table never shares one with a template
    // that took a fixed identifier.
    while (TableIndexOfIdentifier(fNextIdentifier) >= 0 && fNextIdentifier < INT_MAX)
        ++fNextIdentifier;
    // The counter stops at INT_MAX rather than overflowing.
    const int identifier = fNextIdentifier;
    if (fNextIdentifier < INT_MAX)
        ++fNextIdentifier;
    return identifier;
}

void TGridTableRegistry::identifierTaken(int identifier)
{
    // Only moves the counter forward: taking 5 with the counter at 3 sets it to 6, while taking 2
    // leaves it at 3.
    if (identifier >= fNextIdentifier && identifier < INT_MAX)
        fNextIdentifier = identifier + 1;
}

}  // namespace quarn
