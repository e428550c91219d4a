// Loads arbitrary bytes as a settings record: the only allowed outcomes are a loaded object or
// the archive's end-of-file exception.
#include "extension/TesseraExtension.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    CTesseraExtension object;
    CArchive archive(data, size);
    try
    {
        object.Serialize(archive);
    }
    catch (const CArchiveException& error)
    {
        if (error.m_cause != CArchiveException::endOfFile)
            __builtin_trap();
        return 0;
    }
    // A record that loaded stores again and loads back to the same bytes.
    std::vector<BYTE> stored;
    CArchive storing(stored);
    object.Serialize(storing);
    CTesseraExtension reloaded;
    CArchive loading(stored.data(), stored.size());
    reloaded.Serialize(loading);
    std::vector<BYTE> again;
    CArchive storingAgain(again);
    reloaded.Serialize(storingAgain);
    if (again != stored)
        __builtin_trap();
    return 0;
}
