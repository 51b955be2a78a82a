#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace quarn::engine {

// Room for one T that every call of the library uses again: a large object made anew on
// each call would come from memory the C library maps and unmaps each time, so that every
// call pays the page faults of touching it afresh. Each acquire() constructs a new T in the
// room (a clean start) and the returned pointer destroys it; while the room is in use (a
// call on another thread), acquire() takes a T from the heap instead.
template <typename T>
class ReusedStorage {
public:
    struct Release {
        ReusedStorage* owner = nullptr; // nullptr: from the heap
        void operator()(T* p) const noexcept
        {
            if (!owner) {
                delete p;
                return;
            }
            p->~T();
            owner->busy_.store(false, std::memory_order_release);
        }
    };
    using Pointer = std::unique_ptr<T, Release>;

    template <typename... Args>
    Pointer acquire(Args&&... args)
    {
        if (busy_.exchange(true, std::memory_order_acquire))
            return Pointer(new T(std::forward<Args>(args)...), Release{nullptr});
        try {
            return Pointer(::new (static_cast<void*>(room_)) T(std::forward<Args>(args)...), Release{this});
        } catch (...) {
            busy_.store(false, std::memory_order_release);
            throw;
        }
    }

private:
    alignas(T) unsigned char room_[sizeof(T)];
    std::atomic<bool> busy_{false};
};

} // namespace quarn::engine
