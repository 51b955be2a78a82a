#pragma once

#include "base/engine_error.h"

#include <array>
#include <string>

namespace quarn::engine {

// Fixed-size storage indexed from 1, as the engine's formulas count. Every access is
// checked: an index outside 1..N raises StorageError instead of touching other storage.
template <class T, int N>
class Array1 {
public:
    static constexpr int size() { return N; }

    T& operator()(int i)
    {
        check(i);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(int i) const
    {
        check(i);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    void fill(const T& x) { v_.fill(x); }
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }

private:
    static void check(int i)
    {
        if (i < 1 || i > N) [[unlikely]]
            outside(i);
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void outside(int i)
    {
        throw StorageError("storage index " + std::to_string(i) + " outside 1.." + std::to_string(N));
    }
    std::array<T, N> v_{};
};

// A property given at the top and at the bottom of a layer.
template <class T, int N>
struct TopBottom {
    Array1<T, N> top;
    Array1<T, N> bot;
};

} // namespace quarn::engine
