#include "DocumentText.h"

#include "platform/Ansi.h"
#include "platform/FileIO.h"

bool ReadDocumentText(const CString& strPath, std::u16string& text)
{
    std::string bytes;
    if (!ReadWholeFile(strPath, bytes))
        return false;
    text = AnsiToWide(std::string_view(bytes).substr(0, bytes.find('\0')));
    return true;
}
