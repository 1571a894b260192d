// Weak references that read as empty once their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace torvask {

/// Base of everything that a Handle can refer to, a routine can belong to or a tween can target.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    template <class>
    friend class Handle;

    // Counts up each time its holder dies. The cells are reused, never freed.
    std::uint32_t* generation;
};

/// `T` may be an incomplete type wherever the handle is only stored or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) : target(pointer)
    {
        if (pointer) {
            generation = static_cast<const Tracked*>(pointer)->generation;
            expected = *generation;
        }
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& object) : Handle(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return target && *generation == expected ? target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }

    /// True when this referred to something that has since gone; false for a handle that was never set.
    bool Expired() const { return target && *generation != expected; }

private:
    T* target = nullptr;
    const std::uint32_t* generation = nullptr;
    std::uint32_t expected = 0;
};

} // namespace torvask
