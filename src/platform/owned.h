// One owning-handle template for every kind of system handle.
#pragma once

#include <utility>

namespace platform {

// Traits: `using Type = ...;`, `static constexpr Type Invalid()`, `static void Close(Type)`.
template <typename Traits>
class Owned {
  public:
    using Type = typename Traits::Type;

    Owned() = default;
    explicit Owned(Type value) : value_(value) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& other) noexcept : value_(other.Release()) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    ~Owned() { Reset(); }

    Type Get() const { return value_; }
    bool IsValid() const { return value_ != Traits::Invalid(); }
    explicit operator bool() const { return IsValid(); }

    // Gives up ownership without closing.
    Type Release() { return std::exchange(value_, Traits::Invalid()); }

    // Closes what is held, then holds value.
    void Reset(Type value = Traits::Invalid()) {
        Type old = std::exchange(value_, value);
        if (old != Traits::Invalid()) Traits::Close(old);
    }

  private:
    Type value_ = Traits::Invalid();
};

}  // namespace platform
