// A stored function that keeps its captures inline, for callbacks made during a race, where nothing may allocate.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace torvask {

template <class Signature>
class Callback;

// Holds the callable in a fixed buffer and remembers its type only through two plain functions:
// `call` runs it, and `relocate` moves it elsewhere or, given null, just destroys it. A null
// `call` means empty, and then the buffer holds no object. It can be moved but not copied.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;

    template <class F>
    requires(!std::same_as<F, Callback> && std::is_invocable_r_v<Result, F&, Args...>) Callback(F function)
    {
        static_assert(sizeof(F) <= sizeof(storage), "capture less");
        std::construct_at(reinterpret_cast<F*>(storage), std::move(function));
        call = [](void* self, Args... args) { return static_cast<Result>((*static_cast<F*>(self))(args...)); };
        relocate = [](void* self, void* destination) {
            if (destination)
                std::construct_at(static_cast<F*>(destination), std::move(*static_cast<F*>(self)));
            std::destroy_at(static_cast<F*>(self));
        };
    }

    // The field initialisers have already made this empty, so the assignment finds nothing to
    // destroy.
    Callback(Callback&& other) noexcept { *this = std::move(other); }
    Callback& operator=(Callback&& other) noexcept
    {
        if (this == &other)
            return *this;
        if (call)
            relocate(storage, nullptr);
        // Empties the source, because the relocate below also destroys its callable and its
        // destructor must not do so again.
        call = std::exchange(other.call, nullptr);
        relocate = other.relocate;
        if (call)
            relocate(other.storage, storage);
        return *this;
    }
    ~Callback()
    {
        if (call)
            relocate(storage, nullptr);
    }

    explicit operator bool() const { return call != nullptr; }
    // Needs a callable inside: an empty one has a null `call`, so test it first.
    Result operator()(Args... args) { return call(storage, args...); }

private:
    alignas(std::max_align_t) std::byte storage[128];
    Result (*call)(void*, Args...) = nullptr;
    void (*relocate)(void* self, void* destination) = nullptr;
};

} // namespace torvask
