// Sequential little-endian byte stream for storing and loading records, with the
// framework's byte forms of strings and counts.
#pragma once

#include "CString.h"

#include <cstddef>
#include <vector>

class BRINDLE_EXPORT CException
{
public:
    virtual ~CException() = default;
};

class BRINDLE_EXPORT CArchiveException : public CException
{
public:
    enum Cause
    {
        endOfFile = 3,
    };
    explicit CArchiveException(Cause cause) : m_cause(cause) {}
    Cause m_cause;
};

class CArchive
{
public:
    // Storing: every write appends to `target`.
    explicit CArchive(std::vector<BYTE>& target) : m_target(&target) {}
    // Loading: reads consume `data`; running past its end throws endOfFile.
    CArchive(const BYTE* data, size_t size) : m_data(data), m_size(size) {}

    bool IsStoring() const { return m_target != nullptr; }
    bool IsLoading() const { return m_target == nullptr; }
    size_t BytesLeft() const { return m_size - m_position; }

    CArchive& operator<<(std::int32_t value);
    CArchive& operator<<(std::uint32_t value);
    CArchive& operator<<(const CString& text);
    CArchive& operator>>(std::int32_t& value);
    CArchive& operator>>(std::uint32_t& value);
    CArchive& operator>>(CString& text);

    // Element count: 16 bits, widening to 32 and then 64 bits behind all-ones escapes.
    void WriteCount(std::uint64_t count);
    std::uint64_t ReadCount();

private:
    void Write(const void* bytes, size_t size);
    void Read(void* bytes, size_t size);
    template <typename T> void WriteValue(T value);
    template <typename T> T ReadValue();

    std::vector<BYTE>* m_target = nullptr;
    const BYTE* m_data = nullptr;
    size_t m_size = 0;
    size_t m_position = 0;
};
