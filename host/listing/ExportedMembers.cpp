#include "ExportedMembers.h"

#include <cstddef>
#include <cstring>
#include <dlfcn.h>
#include <string>

namespace
{
// A pointer to a non-virtual member function is, in the Itanium C++ ABI, the function's
// address and a this-adjustment of 0.
template <typename Member>
void Resolve(void* module, const char* symbol, const char* name, Member& member, std::string& missing)
{
    void* address = dlsym(module, symbol);
    if (!address)
    {
        missing += (missing.empty() ? "" : ", ") + std::string(name);
        return;
    }
    struct
    {
        void* address;
        std::ptrdiff_t adjustment;
    } representation{address, 0};
    static_assert(sizeof(Member) == sizeof(representation));
    std::memcpy(&member, &representation, sizeof member);
}
} // namespace

ExportedMembers ResolveExportedMembers(void* module, std::string& missing)
{
    ExportedMembers members;
    // Symbol names as the compiler writes them for the declarations in TesseraExtension.h.
    Resolve(module, "_ZN17CTesseraExtension19StoreBreakpointDataEv", "CTesseraExtension::StoreBreakpointData",
            members.StoreBreakpointData, missing);
    Resolve(module, "_ZN17CTesseraExtension13GetFamilyNameEPKDs", "CTesseraExtension::GetFamilyName",
            members.GetFamilyName, missing);
    Resolve(module, "_ZN17CTesseraExtension22GetFontAwesomeFileNameEv",
            "CTesseraExtension::GetFontAwesomeFileName", members.GetFontAwesomeFileName, missing);
    Resolve(module, "_ZN17CTesseraExtension19GetIconFontFileNameEPKDs",
            "CTesseraExtension::GetIconFontFileName", members.GetIconFontFileName, missing);
    Resolve(module, "_ZN17CTesseraExtension14GetIconFontMapEPKDsR12CStringArray",
            "CTesseraExtension::GetIconFontMap", members.GetIconFontMap, missing);
    return members;
}
