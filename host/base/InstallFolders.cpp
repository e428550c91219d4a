/*
 * Locates the running executable through /proc and derives the module's folder from it, so neither
 * depends on the working directory.
 */
#include "InstallFolders.h"

#include "HostError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

std::string CommandFolder()
{
    std::vector<char> buffer(4096);
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink cuts a long path without an error, so a completely filled buffer counts as failure.
    if (length < 0 || static_cast<size_t>(length) == buffer.size())
        throw HostError(std::string("cannot find the folder of this command: ") + std::strerror(errno));
    std::string path(buffer.data(), static_cast<size_t>(length));
    return path.substr(0, path.rfind('/'));
}

std::string ModuleFolder()
{
    std::string command = CommandFolder();
    std::filesystem::path installed = std::filesystem::path(command).parent_path() / "lib" / "brindle";
    // With an error code the check does not throw; a failed lookup falls back to the command's
    // folder.
    std::error_code error;
    if (std::filesystem::is_regular_file(installed / "Brindle.tqx64", error))
        return installed.string();
    return command;
}
