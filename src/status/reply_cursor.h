// One bounded read position over bytes received from the printer. Nothing reads outside the
// bytes: a look past the end answers -1 (or false), and moves stop at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace status {

class ReplyCursor {
  public:
    explicit ReplyCursor(std::span<const std::uint8_t> bytes, std::size_t position = 0)
        : bytes_(bytes), position_(position < bytes.size() ? position : bytes.size()) {}

    std::size_t Position() const { return position_; }
    std::size_t Size() const { return bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ >= bytes_.size(); }

    // The byte `ahead` places on, or -1 past the end.
    int Peek(std::size_t ahead = 0) const {
        if (ahead >= Remaining()) return -1;
        return bytes_[position_ + ahead];
    }

    // The next `count` bytes, or an empty span when fewer are left.
    std::span<const std::uint8_t> View(std::size_t count) const {
        if (count > Remaining()) return {};
        return bytes_.subspan(position_, count);
    }

    // True when the bytes here begin with `text`; letters compare without regard to case.
    bool StartsWithNoCase(std::string_view text) const {
        if (text.size() > Remaining()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (Lower(bytes_[position_ + i]) != Lower(static_cast<std::uint8_t>(text[i]))) {
                return false;
            }
        }
        return true;
    }

    // Moves on by `count`, or to the end when fewer are left. False when it had to stop short.
    bool Skip(std::size_t count) {
        if (count > Remaining()) {
            position_ = bytes_.size();
            return false;
        }
        position_ += count;
        return true;
    }

    // The distance to the next byte that is one of `stops`, or -1 when the end comes first.
    std::ptrdiff_t FindAny(std::string_view stops) const {
        for (std::size_t i = position_; i < bytes_.size(); ++i) {
            if (stops.find(static_cast<char>(bytes_[i])) != std::string_view::npos) {
                return static_cast<std::ptrdiff_t>(i - position_);
            }
        }
        return -1;
    }

  private:
    static std::uint8_t Lower(std::uint8_t c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<std::uint8_t>(c + ('a' - 'A')) : c;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_;
};

}  // namespace status
