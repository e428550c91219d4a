// The module file of this build, loaded by the host's own loader, with objects that are deleted
// through the module when they go.
#pragma once

#include "host/listing/ExtensionModule.h"

#include <memory>
#include <string>

class LoadedModule : public ExtensionModule
{
public:
    // Loads BRINDLE_BINARY_DIR/bin/Brindle.tqx64; throws when the file or an export is missing.
    LoadedModule() : ExtensionModule(Path()) {}

    struct Deleter
    {
        LoadedModule* module;
        void operator()(CTesseraExtension* object) const { module->DeleteExtensionObject(object); }
    };
    using Object = std::unique_ptr<CTesseraExtension, Deleter>;
    Object Create() { return Object(CreateExtensionObject(), Deleter{this}); }

    static std::string Path() { return BRINDLE_BINARY_DIR "/bin/Brindle.tqx64"; }
};
