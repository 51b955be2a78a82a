#pragma once

#include "data/errors.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace quarn {

// A list that owns its items: removing, replacing or clearing an item frees it. Positions
// count from 0; a position outside the list raises EListError and changes nothing.
template <class T>
class TObjectList {
public:
    TObjectList() = default;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;
    TObjectList(TObjectList&&) noexcept = default;
    TObjectList& operator=(TObjectList&& other) noexcept
    {
        if (this != &other) {
            Clear();
            items_ = std::move(other.items_);
        }
        return *this;
    }
    ~TObjectList() { Clear(); }

    int Count() const { return static_cast<int>(items_.size()); }

    // Appends and returns the item's position.
    int Add(std::unique_ptr<T> item)
    {
        items_.push_back(std::move(item));
        return Count() - 1;
    }

    // Frees the items from the last to the first, then empties the list.
    void Clear()
    {
        while (!items_.empty())
            items_.pop_back();
    }

    void Delete(int index)
    {
        check(index);
        items_.erase(items_.begin() + index);
    }

    // Inserts at index (0 to Count), moving later items up.
    void Insert(int index, std::unique_ptr<T> item)
    {
        if (index < 0 || index > Count())
            throw ListIndexError(index);
        items_.insert(items_.begin() + index, std::move(item));
    }

    T* GetItem(int index) const
    {
        check(index);
        return items_[static_cast<std::size_t>(index)].get();
    }

    // Frees the old item unless it is the one being stored again.
    void SetItem(int index, std::unique_ptr<T> item)
    {
        check(index);
        auto& slot = items_[static_cast<std::size_t>(index)];
        if (slot.get() == item.get()) {
            (void)item.release(); // the list already owns it
            return;
        }
        slot = std::move(item);
    }

    int IndexOf(const T* item) const
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == item)
                return static_cast<int>(i);
        return -1;
    }

    T* operator[](int index) const { return GetItem(index); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void check(int index) const
    {
        if (index < 0 || index >= Count())
            throw ListIndexError(index);
    }

    std::vector<std::unique_ptr<T>> items_;
};

// Frees every item from the last to the first, then the list itself; nothing for no list.
template <class T>
void FreeListAndItems(std::unique_ptr<TObjectList<T>>& list)
{
    if (!list)
        return;
    list->Clear();
    list.reset();
}

} // namespace quarn
