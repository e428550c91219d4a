/*
 * Makes a path's folders one level at a time through a helper that reports failure by its result,
 * not by throwing.
 */
#include "FolderPath.h"

#include <filesystem>
#include <system_error>

namespace
{
bool CreateFolder(const CString& path)
{
    std::error_code error;
    return std::filesystem::create_directory(std::filesystem::u8path(path.ToUtf8()), error);
}
} // namespace

BOOL CreateFolderPath(const CString& path)
{
    // Starting at 1 skips a leading slash: "/a/b" makes "/a" here.
    for (int at = path.Find(u'/', 1); at != -1; at = path.Find(u'/', at + 1))
        CreateFolder(path.Left(at));
    return CreateFolder(path) ? TRUE : FALSE;
}
