// A binary archive: integers stored most significant byte first, NUL-terminated strings, and
// lists preceded by their count (4 bytes). One interface for both directions, so that one
// routine can both store and load a record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Every operation answers a utility code: 0, or 3 for a read that would pass the end.
class CArchive {
  public:
    virtual ~CArchive() = default;

    virtual bool IsReading() const = 0;
    virtual int Transfer(std::uint8_t& value) = 0;
    virtual int Transfer(std::uint16_t& value) = 0;
    virtual int Transfer(std::uint32_t& value) = 0;
    virtual int Transfer(std::uint64_t& value) = 0;
    virtual int Transfer(std::int8_t& value) = 0;
    virtual int Transfer(std::int16_t& value) = 0;
    virtual int Transfer(std::int32_t& value) = 0;
    virtual int Transfer(std::int64_t& value) = 0;
    // Text up to its first NUL.
    virtual int Transfer(std::string& text) = 0;
    virtual int TransferStrings(std::vector<std::string>& texts) = 0;
    virtual int TransferIntegers(std::vector<std::int32_t>& values) = 0;

  protected:
    CArchive() = default;
    CArchive(const CArchive&) = default;
    CArchive& operator=(const CArchive&) = default;
};

// Reads from a byte buffer that the caller keeps alive. A failed read leaves its target as it
// was and the position where it was.
class CArchiveReader final : public CArchive {
  public:
    CArchiveReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool IsReading() const override { return true; }
    int Transfer(std::uint8_t& value) override { return ReadUnsigned(value); }
    int Transfer(std::uint16_t& value) override { return ReadUnsigned(value); }
    int Transfer(std::uint32_t& value) override { return ReadUnsigned(value); }
    int Transfer(std::uint64_t& value) override { return ReadUnsigned(value); }
    int Transfer(std::int8_t& value) override { return ReadSigned(value); }
    int Transfer(std::int16_t& value) override { return ReadSigned(value); }
    int Transfer(std::int32_t& value) override { return ReadSigned(value); }
    int Transfer(std::int64_t& value) override { return ReadSigned(value); }
    int Transfer(std::string& text) override;
    int TransferStrings(std::vector<std::string>& texts) override;
    int TransferIntegers(std::vector<std::int32_t>& values) override;

    std::size_t Position() const { return position_; }

  private:
    template <typename Unsigned>
    int ReadUnsigned(Unsigned& value);
    template <typename Signed>
    int ReadSigned(Signed& value);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// Appends to its own byte vector; raises std::bad_alloc without memory.
class CArchiveWriter final : public CArchive {
  public:
    bool IsReading() const override { return false; }
    int Transfer(std::uint8_t& value) override { return WriteUnsigned(value); }
    int Transfer(std::uint16_t& value) override { return WriteUnsigned(value); }
    int Transfer(std::uint32_t& value) override { return WriteUnsigned(value); }
    int Transfer(std::uint64_t& value) override { return WriteUnsigned(value); }
    int Transfer(std::int8_t& value) override { return WriteSigned(value); }
    int Transfer(std::int16_t& value) override { return WriteSigned(value); }
    int Transfer(std::int32_t& value) override { return WriteSigned(value); }
    int Transfer(std::int64_t& value) override { return WriteSigned(value); }
    int Transfer(std::string& text) override;
    int TransferStrings(std::vector<std::string>& texts) override;
    int TransferIntegers(std::vector<std::int32_t>& values) override;

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  private:
    template <typename Unsigned>
    int WriteUnsigned(Unsigned value);
    template <typename Signed>
    int WriteSigned(Signed value);

    std::vector<std::uint8_t> bytes_;
};
