/*
 * Keeps an ordered list of references, each a fixed registry position or a table identifier, and
 * resolves them only when read. Insert, Delete and Reference check the index first; Elements goes
 * through TableIndex and Reference. A reference by identifier therefore follows its table wherever
 * it now sits in the registry, while one by position does not.
 */
#include "data/grid_table_list.h"

#include "data/errors.h"
#include "data/grid_table_registry.h"

namespace quarn {

void TGridTableList::checkIndex(int index, bool forInsert) const
{
    // Insertion may target one past the end, other access only an existing slot; on an empty list
    // the limit is -1, so every non-insert index fails.
    const int limit = forInsert ? Count() : Count() - 1;
    if (index < 0 || index > limit)
        throw ListIndexError(index);
}

void TGridTableList::Add(int tableIndex) { fElements.push_back({false, tableIndex}); }

void TGridTableList::Add(const TGridTable* table)
{
    Add(table && fRegistry ? fRegistry->TableIndexOf(table) : -1);
}

void TGridTableList::AddByIdent(int identifier) { fElements.push_back({true, identifier}); }

void TGridTableList::Insert(int index, int tableIndex)
{
    checkIndex(index, true);
    fElements.insert(fElements.begin() + index, TReference{false, tableIndex});
}

void TGridTableList::InsertByIdent(int index, int identifier)
{
    checkIndex(index, true);
    fElements.insert(fElements.begin() + index, TReference{true, identifier});
}

void TGridTableList::Delete(int index)
{
    checkIndex(index, false);
    fElements.erase(fElements.begin() + index);
}

const TGridTableList::TReference& TGridTableList::Reference(int index) const
{
    checkIndex(index, false);
    return fElements[static_cast<std::size_t>(index)];
}

int TGridTableList::TableIndex(int index) const
{
    const TReference& reference = Reference(index);
    if (!reference.ByIdentifier)
        return reference.value;
    return fRegistry ? fRegistry->TableIndexOfIdentifier(reference.value) : -1;
}

TGridTable* TGridTableList::Elements(int index) const
{
    const int position = TableIndex(index);
    return fRegistry ? fRegistry->TableAt(position) : nullptr;
}

}  // namespace quarn
