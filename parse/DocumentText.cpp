#include "DocumentText.h"

#include "parse/TextSearch.h"
#include "platform/Ansi.h"
#include "platform/FileIO.h"

#include <algorithm>
#include <cstring>

namespace
{
std::string_view UpToZeroByte(std::string_view bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}

// Windows-1252 maps these three bytes to the same three characters and no other byte to them, so
// the bytes go before conversion, where there are half as many to move. Runs between them move
// whole.
void RemoveLineBreaks(std::string& bytes)
{
    size_t kept = FindLineBreak(bytes, 0);
    if (kept == std::string::npos)
        return;
    size_t run = kept + 1;
    while (run < bytes.size())
    {
        const size_t end = std::min(FindLineBreak(bytes, run), bytes.size());
        std::memmove(bytes.data() + kept, bytes.data() + run, end - run);
        kept += end - run;
        run = end + 1;
    }
    bytes.resize(kept);
}
} // namespace

CString DocumentText(std::string_view bytes)
{
    return AnsiToWide(UpToZeroByte(bytes));
}

CString DocumentTextWithoutLineBreaks(std::string bytes)
{
    bytes.resize(UpToZeroByte(bytes).size());
    RemoveLineBreaks(bytes);
    return AnsiToWide(bytes);
}

bool ReadDocumentText(const CString& strPath, CString& text)
{
    std::string bytes;
    if (!ReadWholeFile(strPath, kFontDocumentSizeCap, bytes))
        return false;
    text = DocumentText(bytes);
    return true;
}

bool ReadDocumentTextWithoutLineBreaks(const CString& strPath, CString& text)
{
    std::string bytes;
    if (!ReadWholeFile(strPath, kFontDocumentSizeCap, bytes))
        return false;
    text = DocumentTextWithoutLineBreaks(std::move(bytes));
    return true;
}
