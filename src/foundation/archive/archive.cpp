#include "foundation/archive/archive.h"

#include <cstring>
#include <type_traits>

#include "foundation/core/util_status.h"

template <typename Unsigned>
int CArchiveReader::ReadUnsigned(Unsigned& value) {
    if (size_ - position_ < sizeof(Unsigned)) return utilcode::kBadData;
    Unsigned result = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        result = static_cast<Unsigned>((std::uint64_t{result} << 8) | data_[position_ + i]);
    }
    position_ += sizeof(Unsigned);
    value = result;
    return utilcode::kOk;
}

template <typename Signed>
int CArchiveReader::ReadSigned(Signed& value) {
    std::make_unsigned_t<Signed> bits = 0;
    const int code = ReadUnsigned(bits);
    if (code == utilcode::kOk) value = static_cast<Signed>(bits);
    return code;
}

int CArchiveReader::Transfer(std::string& text) {
    if (position_ == size_) return utilcode::kBadData;
    const void* end = std::memchr(data_ + position_, 0, size_ - position_);
    if (!end) return utilcode::kBadData;
    const std::size_t length =
        static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - (data_ + position_));
    text.assign(reinterpret_cast<const char*>(data_ + position_), length);
    position_ += length + 1;
    return utilcode::kOk;
}

int CArchiveReader::TransferStrings(std::vector<std::string>& texts) {
    const std::size_t start = position_;
    std::uint32_t count = 0;
    int code = Transfer(count);
    // Each text takes at least its terminator, so a count beyond the bytes left is damage.
    if (code == utilcode::kOk && count > size_ - position_) code = utilcode::kBadData;
    std::vector<std::string> result(code == utilcode::kOk ? count : 0);
    for (std::size_t i = 0; code == utilcode::kOk && i < result.size(); ++i) {
        code = Transfer(result[i]);
    }
    if (code != utilcode::kOk) {
        position_ = start;
        return code;
    }
    texts = std::move(result);
    return utilcode::kOk;
}

int CArchiveReader::TransferIntegers(std::vector<std::int32_t>& values) {
    const std::size_t start = position_;
    std::uint32_t count = 0;
    int code = Transfer(count);
    if (code == utilcode::kOk && count > (size_ - position_) / sizeof(std::int32_t)) {
        code = utilcode::kBadData;
    }
    if (code != utilcode::kOk) {
        position_ = start;
        return code;
    }
    std::vector<std::int32_t> result(count);
    for (std::int32_t& value : result) {
        Transfer(value);
    }
    values = std::move(result);
    return utilcode::kOk;
}

template <typename Unsigned>
int CArchiveWriter::WriteUnsigned(Unsigned value) {
    for (std::size_t i = sizeof(Unsigned); i-- > 0;) {
        bytes_.push_back(static_cast<std::uint8_t>(std::uint64_t{value} >> (8 * i)));
    }
    return utilcode::kOk;
}

template <typename Signed>
int CArchiveWriter::WriteSigned(Signed value) {
    return WriteUnsigned(static_cast<std::make_unsigned_t<Signed>>(value));
}

int CArchiveWriter::Transfer(std::string& text) {
    const char* characters = text.c_str();
    bytes_.insert(bytes_.end(), characters, characters + std::strlen(characters) + 1);
    return utilcode::kOk;
}

int CArchiveWriter::TransferStrings(std::vector<std::string>& texts) {
    auto count = static_cast<std::uint32_t>(texts.size());
    WriteUnsigned(count);
    for (std::string& text : texts) {
        Transfer(text);
    }
    return utilcode::kOk;
}

int CArchiveWriter::TransferIntegers(std::vector<std::int32_t>& values) {
    auto count = static_cast<std::uint32_t>(values.size());
    WriteUnsigned(count);
    for (std::int32_t value : values) {
        WriteSigned(value);
    }
    return utilcode::kOk;
}
