#pragma once
// The registry behind every grid table: the list of all tables in creation order (by
// which templates are found), the identifier counter, the registered column kinds and the
// factory of editor windows. The program keeps one; tests create their own.

#include "data/grid_table.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace quarn {

class TGridTableRegistry {
public:
    using TColumnFactory = std::function<std::unique_ptr<TColumn>()>;

    // Registers the five column kinds in their stream order: enumeration, integer, real,
    // sub-table, text.
    TGridTableRegistry();
    // Tables still alive forget the registry; the program frees its tables first.
    ~TGridTableRegistry();
    TGridTableRegistry(const TGridTableRegistry&) = delete;
    TGridTableRegistry& operator=(const TGridTableRegistry&) = delete;

    void RegisterColumnClass(std::type_index kind, int index, TColumnFactory factory);
    template <class C>
    void RegisterColumnClass(int index)
    {
        RegisterColumnClass(typeid(C), index, [] { return std::make_unique<C>(); });
    }
    // Index of the first entry of the kind; -1 when not registered.
    int ColumnClassIndex(std::type_index kind) const;
    // Factory of the first kind with that index; none when absent.
    const TColumnFactory* ColumnClassOf(int index) const;
    void UnregisterColumnClass(std::type_index kind);
    int ColumnClassCount() const { return static_cast<int>(fKinds.size()); }

    int TableCount() const { return static_cast<int>(fTables.size()); }
    // None for a negative or too large position.
    TGridTable* TableAt(int position) const;
    int TableIndexOf(const TGridTable* table) const;
    // First table in creation order with the identifier; -1 for none or a negative one.
    int TableIndexOfIdentifier(int identifier) const;

    // Makes the editor window of a table on its first ShowModal; none without a toolkit.
    TTableEditorFactory EditorFactory;

private:
    friend class TGridTable;

    struct TEntry {
        std::type_index kind;
        int index;
        TColumnFactory factory;
    };

    void join(TGridTable& table);
    void leave(TGridTable& table);
    int newIdentifier();
    void identifierTaken(int identifier);

    std::vector<TGridTable*> fTables;
    int fNextIdentifier = 0;
    std::vector<TEntry> fKinds;
};

}  // namespace quarn
