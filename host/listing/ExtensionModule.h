// The module file, loaded at run time as the host loads it, with its five exports.
#pragma once

#include "ExportedMembers.h"
#include "module/Exports.h"

#include <string>

class ExtensionModule
{
public:
    // Throws HostError when the file is missing, cannot be loaded, or lacks any export or
    // exported member.
    explicit ExtensionModule(const std::string& path);
    ~ExtensionModule();
    ExtensionModule(const ExtensionModule&) = delete;
    ExtensionModule& operator=(const ExtensionModule&) = delete;

    // A type cannot be put in parentheses.
    // NOLINTNEXTLINE(bugprone-macro-parentheses)
#define BRINDLE_EXPORT_POINTER(name, result, parameters) result(*name) parameters = nullptr;
    BRINDLE_EXPORTS(BRINDLE_EXPORT_POINTER)
#undef BRINDLE_EXPORT_POINTER

    // The class members the module exports by name.
    ExportedMembers members;

    // The module file in ModuleFolder().
    static std::string DefaultPath();

private:
    void* m_handle = nullptr;
};
