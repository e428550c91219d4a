// The module file loaded with dlopen, as the host loads it, with its five exports resolved.
#pragma once

#include "module/Exports.h"

#include <memory>
#include <string>

class LoadedModule
{
public:
    // Loads BRINDLE_BINARY_DIR/bin/Brindle.tqx64; throws when the file or an export is missing.
    LoadedModule();
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

#define BRINDLE_EXPORT_POINTER(name, result, parameters) result(*name) parameters = nullptr;
    BRINDLE_EXPORTS(BRINDLE_EXPORT_POINTER)
#undef BRINDLE_EXPORT_POINTER

    // A new object, deleted through the module when the pointer goes.
    struct Deleter
    {
        LoadedModule* module;
        void operator()(CTesseraExtension* object) const { module->DeleteExtensionObject(object); }
    };
    using Object = std::unique_ptr<CTesseraExtension, Deleter>;
    Object Create()
    {
        return Object(CreateExtensionObject(), Deleter{this});
    }

    static std::string Path();

private:
    void* m_handle = nullptr;
};
