#include "OwnFiles.h"

#include "PageComposition.h"
#include "host/base/FileDescriptor.h"
#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"
#include "host/listing/SettingValues.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

// A page carries its mark in its first line. A font cannot, so publish recognises the resource
// copies it wrote by a list in the site folder, kOwnFilesListName, of their names with the SHA-256
// of the bytes it wrote. A hash over the whole file, not a mark on the file, because a user's own
// file may later be written into the same inode (cp keeps the target's attributes); a list in the
// folder, not an extended attribute per file, because it also works on file systems without user
// attributes (older tmpfs, NFS, FAT and exFAT sticks) and travels with a site copied by cp -r, rsync
// or git, which drop attributes. A file that already holds the very bytes to publish is left as it
// is and listed from then on: taking it for publish's own loses nothing, and a site published
// before the list goes on publishing.
namespace
{
// The first line of the list, by which publish knows the list as its own.
constexpr std::string_view kOwnFilesListMark =
    "brindle-published-files: written by brindle publish, which replaces each file below only while "
    "it holds the bytes of the SHA-256 beside it\n";
constexpr FileKind kOwnFilesListFile = {"the list of publish's files", 1u << 20};
constexpr size_t kHashDigits = 64;

std::string Sha256Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw HostError("cannot compute a SHA-256 hash");
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int index = 0; index < length; ++index)
        hex += {kHex[digest[index] >> 4], kHex[digest[index] & 15]};
    return hex;
}

[[noreturn]] void RefuseToReplace(const std::string& folder, const std::string& path,
                                  const std::string& there, const std::string& goOn)
{
    throw HostError("cannot publish into " + folder + ": " + path + " is " + there +
                    ", which publish never replaces; nothing was changed. To go on, " + goOn);
}

// What lies at a name publish writes, when it is not a regular file: never replaced, never followed.
std::string NonFileEntry(const struct stat& entry)
{
    if (S_ISLNK(entry.st_mode))
        return "a symbolic link brindle did not make";
    if (S_ISDIR(entry.st_mode))
        return "a folder";
    if (!S_ISREG(entry.st_mode))
        return "neither a file nor a folder";
    return {};
}

// False when nothing is at path; throws HostError when it cannot be looked at.
bool LookAt(const std::string& path, struct stat& entry)
{
    if (lstat(path.c_str(), &entry) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throw HostError("cannot publish " + path + ": " + std::strerror(errno));
}

// What lies at path, a regular file, when it is not a page publish wrote: "a file brindle did not
// write (it begins "<html>")"; empty for one of publish's own pages.
std::string ForeignPage(const std::string& path)
{
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Fd() < 0)
        throw HostError("cannot read " + path + ": " + std::strerror(errno));
    constexpr size_t kShown = 60;
    std::string start(std::max(kPublishedPageMark.size(), kShown), '\0');
    ssize_t got = pread(file.Fd(), start.data(), start.size(), 0);
    if (got < 0)
        throw HostError("cannot read " + path + ": " + std::strerror(errno));
    start.resize(static_cast<size_t>(got));
    if (start.starts_with(kPublishedPageMark))
        return {};
    if (start.empty())
        return "an empty file brindle did not write";
    std::string firstLine = start.substr(0, std::min(start.find_first_of("\r\n"), kShown));
    return "a file brindle did not write (it begins \"" + EscapeControlCharacters(firstLine) + "\")";
}

std::string GoOnAfterResource(const std::string& name, const std::string& why)
{
    return "move " + name + " away (" + why + "), or publish into another folder with --out DIR";
}

// The list in folder as name → hash; empty when there is none. A list publish did not write, or
// anything else at its name, throws HostError.
std::map<std::string, std::string> ReadOwnFilesList(const std::string& folder, std::string& text)
{
    const std::string path = folder + "/" + kOwnFilesListName;
    const std::string goOn = GoOnAfterResource(kOwnFilesListName, "brindle lists there the files it wrote");
    struct stat entry = {};
    if (!LookAt(path, entry))
        return {};
    if (std::string there = NonFileEntry(entry); !there.empty())
        RefuseToReplace(folder, path, there, goOn);
    text = ReadFileBytes(path, kOwnFilesListFile);
    if (!text.starts_with(kOwnFilesListMark))
        RefuseToReplace(folder, path, "a file brindle did not write", goOn);
    // Lines of "HASH NAME"; any other line is dropped.
    std::map<std::string, std::string> hashes;
    for (size_t start = kOwnFilesListMark.size(); start < text.size();)
    {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line(text.data() + start, end - start);
        if (line.size() > kHashDigits + 1 && line[kHashDigits] == ' ')
            hashes[std::string(line.substr(kHashDigits + 1))] = std::string(line.substr(0, kHashDigits));
        start = end + 1;
    }
    return hashes;
}

std::string FormatOwnFilesList(const std::map<std::string, std::string>& hashes)
{
    std::string text(kOwnFilesListMark);
    for (const auto& [name, hash] : hashes)
        text += hash + " " + name + "\n";
    return text;
}
} // namespace

void RequireOwnPageOrNone(const std::string& folder, const std::string& name, const std::string& documentPath)
{
    const std::string path = folder + "/" + name;
    struct stat named = {}, target = {}, document = {};
    if (!LookAt(path, named))
        return;
    std::string there;
    // Moving the document away would not help it: it is published elsewhere instead.
    std::string otherwise = "move " + name + " away";
    if (stat(path.c_str(), &target) == 0 && stat(documentPath.c_str(), &document) == 0 &&
        target.st_dev == document.st_dev && target.st_ino == document.st_ino)
    {
        there = "the page document " + documentPath + " itself";
        otherwise = "into another folder with --out DIR";
    }
    else if ((there = NonFileEntry(named)).empty() && (there = ForeignPage(path)).empty())
        return;
    RefuseToReplace(folder, path, there,
                    "publish the page as another file with --page NAME (such as 'brindle publish " +
                        documentPath + " --page files.php'), or " + otherwise);
}

ResourceWrites PlanResourceWrites(const std::string& folder, const std::vector<ResourceCopy>& copies)
{
    ResourceWrites writes;
    if (copies.empty())
        return writes;
    std::string listed;
    std::map<std::string, std::string> hashes = ReadOwnFilesList(folder, listed);
    for (const ResourceCopy& copy : copies)
    {
        const std::string path = folder + "/" + copy.name;
        const std::string hash = Sha256Hex(copy.bytes);
        bool toWrite = true;
        struct stat entry = {};
        if (LookAt(path, entry))
        {
            const std::string goOn =
                GoOnAfterResource(copy.name, "the page needs brindle's own file of that name");
            if (std::string there = NonFileEntry(entry); !there.empty())
                RefuseToReplace(folder, path, there, goOn);
            // Larger than any resource publish copies: not one of its files.
            const bool fits = static_cast<size_t>(entry.st_size) <= kResourceFile.sizeCap;
            const std::string held = fits ? Sha256Hex(ReadFileBytes(path, kResourceFile)) : std::string();
            auto own = hashes.find(copy.name);
            toWrite = held != hash;
            if (toWrite && (own == hashes.end() || own->second != held))
                RefuseToReplace(folder, path, "a file brindle did not write", goOn);
        }
        if (toWrite)
            writes.copies.push_back(&copy);
        hashes[copy.name] = hash;
    }
    if (std::string text = FormatOwnFilesList(hashes); text != listed)
        writes.ownFilesList = std::move(text);
    return writes;
}
