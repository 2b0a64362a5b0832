#pragma once

// std::allocator that default-initialises where a container would value-initialise, so
// `std::vector<T, DefaultInitAllocator<T>>(n)` of a trivial T leaves its elements unwritten for a
// decoder that fills them all at once. Constructing with arguments is unchanged.

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace ventaro {

template <typename T>
class DefaultInitAllocator : public std::allocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = DefaultInitAllocator<U>;
    };

    DefaultInitAllocator() = default;
    template <typename U>
    DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}

    template <typename U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        std::construct_at(place, std::forward<Args>(args)...);
    }
};

}  // namespace ventaro
