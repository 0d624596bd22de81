// A fuzz input read as a stream of values. Past the end every read gives 0 (or nothing), so a
// target turns any input into a well-formed sequence of calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace fuzzing {

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    bool AtEnd() const { return position_ >= bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - position_; }

    std::uint8_t U8() { return Read<std::uint8_t>(); }
    std::uint16_t U16() { return Read<std::uint16_t>(); }
    std::int16_t I16() { return Read<std::int16_t>(); }
    std::int32_t I32() { return Read<std::int32_t>(); }
    bool Bit() { return (U8() & 1) != 0; }
    // One of count choices (0 when count is 0).
    std::size_t Pick(std::size_t count) { return count == 0 ? 0 : U8() % count; }

    // The next count bytes, or as many as are left.
    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > Remaining()) count = Remaining();
        const auto part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }
    std::span<const std::uint8_t> Rest() { return Take(Remaining()); }
    // Fills size bytes at out from the input; what the input lacks becomes 0.
    void Fill(void* out, std::size_t size) {
        const auto part = Take(size);
        if (!part.empty()) std::memcpy(out, part.data(), part.size());
        std::memset(static_cast<std::uint8_t*>(out) + part.size(), 0, size - part.size());
    }

  private:
    // Little-endian, as the files and records are.
    template <typename T>
    T Read() {
        T value{};
        Fill(&value, sizeof value);
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace fuzzing
