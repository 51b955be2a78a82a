#pragma once
// A list of template references: each names a table by identifier or by its position in
// the registry's list of all tables, and is resolved at every access.

#include <vector>

namespace quarn {

class TGridTable;
class TGridTableRegistry;

class TGridTableList {
public:
    struct TReference {
        bool ByIdentifier = false;
        int value = -1;  // identifier, or position (-1 for none)
    };

    explicit TGridTableList(const TGridTableRegistry* registry = nullptr) : fRegistry(registry) {}

    void SetRegistry(const TGridTableRegistry* registry) { fRegistry = registry; }

    void Add(int tableIndex);
    // By the table's current position; none gives -1.
    void Add(const TGridTable* table);
    void AddByIdent(int identifier);
    void Insert(int index, int tableIndex);
    void InsertByIdent(int index, int identifier);
    void Delete(int index);
    int Count() const { return static_cast<int>(fElements.size()); }

    // The stored position, or the position of the first table with the identifier; -1
    // when none.
    int TableIndex(int index) const;
    // The table at TableIndex; none for a negative or too large position.
    TGridTable* Elements(int index) const;
    const TReference& Reference(int index) const;

private:
    void checkIndex(int index, bool forInsert) const;

    const TGridTableRegistry* fRegistry;
    std::vector<TReference> fElements;
};

}  // namespace quarn
