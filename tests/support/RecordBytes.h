// Settings-record bytes written out field by field, so that tests state the exact bytes a listing
// stores: counts and numbers little-endian, strings in the wide form with a one-byte length.
#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

using Bytes = std::vector<BYTE>;

class RecordBytes
{
public:
    RecordBytes& Int(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
        return *this;
    }
    // Every string of the tests is shorter than 255, the longest the one-byte length holds.
    RecordBytes& Wide(std::u16string_view text)
    {
        Raw({0xFF, 0xFE, 0xFF, static_cast<BYTE>(text.size())});
        for (char16_t ch : text)
            Raw({static_cast<BYTE>(ch), static_cast<BYTE>(ch >> 8)});
        return *this;
    }
    RecordBytes& Raw(std::initializer_list<BYTE> bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes);
        return *this;
    }
    const Bytes& Get() const { return m_bytes; }

private:
    Bytes m_bytes;
};
