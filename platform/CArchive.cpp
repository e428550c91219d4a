/*
 * Turns integers, strings and counts into bytes and back. The typed operators go through
 * WriteValue or ReadValue, which fix the byte order, and these through Write or Read, which reach
 * the target vector or the source data. Loading must repeat the types and order used in storing,
 * since nothing in the stream tells an integer from a count. Read alone moves m_position.
 */
#include "CArchive.h"

#include "Ansi.h"

#include <cstring>
#include <string>

void CArchive::Write(const void* bytes, size_t size)
{
    const BYTE* first = static_cast<const BYTE*>(bytes);
    m_target->insert(m_target->end(), first, first + size);
}

void CArchive::Read(void* bytes, size_t size)
{
    // Tested before copying, so a failed read leaves m_position and the caller's bytes as they
    // were. A storing archive has no bytes left, so a read of one or more bytes throws there too.
    if (size > BytesLeft())
        throw CArchiveException(CArchiveException::endOfFile);
    std::memcpy(bytes, m_data + m_position, size);
    m_position += size;
}

template <typename T> void CArchive::WriteValue(T value)
{
    BYTE bytes[sizeof(T)];
    // Shifting puts the low byte first on any host: the 16-bit value 0x1234 is written as 34 12.
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<BYTE>(static_cast<std::uint64_t>(value) >> (8 * i));
    Write(bytes, sizeof bytes);
}

template <typename T> T CArchive::ReadValue()
{
    BYTE bytes[sizeof(T)];
    Read(bytes, sizeof bytes);
    std::uint64_t value = 0;
    // Widened to 64 bits first, as shifts of up to 56 do not fit the int that a BYTE promotes to.
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return static_cast<T>(value);
}

CArchive& CArchive::operator<<(std::int32_t value)
{
    WriteValue(static_cast<std::uint32_t>(value));
    return *this;
}

CArchive& CArchive::operator<<(std::uint32_t value)
{
    WriteValue(value);
    return *this;
}

CArchive& CArchive::operator>>(std::int32_t& value)
{
    value = static_cast<std::int32_t>(ReadValue<std::uint32_t>());
    return *this;
}

CArchive& CArchive::operator>>(std::uint32_t& value)
{
    value = ReadValue<std::uint32_t>();
    return *this;
}

// Strings are stored in the wide form: FF FE FF, the length in characters (one byte below
// 0xFF, else FF and 16 bits below 0xFFFE, else FFFF and 32 bits, else all-ones and 64 bits),
// then the UTF-16 units.
CArchive& CArchive::operator<<(const CString& text)
{
    WriteValue<BYTE>(0xFF);
    WriteValue<std::uint16_t>(0xFFFE);
    std::uint64_t length = static_cast<std::uint64_t>(text.GetLength());
    if (length < 0xFF)
        WriteValue(static_cast<BYTE>(length));
    else
    {
        WriteValue<BYTE>(0xFF);
        // 0xFFFE itself takes the 32-bit form, as a 16-bit value of 0xFFFE marks a wide string. A
        // length of 300 gives FF FE FF, then FF 2C 01.
        if (length < 0xFFFE)
            WriteValue(static_cast<std::uint16_t>(length));
        else
        {
            WriteValue<std::uint16_t>(0xFFFF);
            if (length < 0xFFFFFFFF)
                WriteValue(static_cast<std::uint32_t>(length));
            else
            {
                WriteValue<std::uint32_t>(0xFFFFFFFF);
                WriteValue(length);
            }
        }
    }
    for (WCHAR ch : text.View())
        WriteValue(static_cast<std::uint16_t>(ch));
    return *this;
}

CArchive& CArchive::operator>>(CString& text)
{
    bool wide = false;
    std::uint64_t length = ReadValue<BYTE>();
    if (length == 0xFF)
    {
        // After a first FF, 0xFFFE is the wide mark and the length starts over with a new byte; a
        // smaller value is the length of an 8-bit string.
        length = ReadValue<std::uint16_t>();
        if (length == 0xFFFE)
        {
            wide = true;
            length = ReadValue<BYTE>();
            if (length == 0xFF)
                length = ReadValue<std::uint16_t>();
        }
        if (length == 0xFFFF)
        {
            length = ReadValue<std::uint32_t>();
            if (length == 0xFFFFFFFF)
                length = ReadValue<std::uint64_t>();
        }
    }
    // Checked before allocating, so a corrupt length cannot claim more memory than the data holds.
    const std::uint64_t unitSize = wide ? 2 : 1;
    // Divided rather than multiplied, so a huge 64-bit length cannot wrap around: with 7 bytes
    // left, a wide string may claim 3 units at most.
    if (length > BytesLeft() / unitSize)
        throw CArchiveException(CArchiveException::endOfFile);
    std::string bytes(static_cast<size_t>(length * unitSize), '\0');
    Read(bytes.data(), bytes.size());
    if (!wide)
    {
        text = AnsiToWide(bytes);
        return *this;
    }
    WCHAR* units = text.GetBufferSetLength(static_cast<int>(length));
    for (size_t i = 0; i < static_cast<size_t>(length); ++i)
        units[i] =
            static_cast<char16_t>(static_cast<BYTE>(bytes[2 * i]) | static_cast<BYTE>(bytes[2 * i + 1]) << 8);
    return *this;
}

void CArchive::WriteCount(std::uint64_t count)
{
    // A count equal to an escape value moves to the next width: 0xFFFE is stored as FE FF, but
    // 0xFFFF as FF FF FF FF 00 00.
    if (count < 0xFFFF)
        return WriteValue(static_cast<std::uint16_t>(count));
    WriteValue<std::uint16_t>(0xFFFF);
    if (count < 0xFFFFFFFF)
        return WriteValue(static_cast<std::uint32_t>(count));
    WriteValue<std::uint32_t>(0xFFFFFFFF);
    WriteValue(count);
}

std::uint64_t CArchive::ReadCount()
{
    std::uint64_t count = ReadValue<std::uint16_t>();
    if (count != 0xFFFF)
        return count;
    count = ReadValue<std::uint32_t>();
    if (count != 0xFFFFFFFF)
        return count;
    return ReadValue<std::uint64_t>();
}
