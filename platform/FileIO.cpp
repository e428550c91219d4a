#include "FileIO.h"

#include <cstdio>
#include <memory>

bool ReadWholeFile(const CString& path, std::string& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.ToUtf8().c_str(), "rb"),
                                                         std::fclose);
    if (!file)
        return false;
    std::string content;
    char chunk[65536];
    size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        content.append(chunk, count);
    if (std::ferror(file.get()))
        return false;
    bytes = std::move(content);
    return true;
}
