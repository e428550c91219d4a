// Reading files whole and replacing them atomically; the page document on disk.
#pragma once

#include "PageDocument.h"
#include "host/base/FileDescriptor.h"
#include "platform/FileIO.h"

#include <cstddef>
#include <string>
#include <string_view>

// What a file read whole holds, for its size cap and for messages. Only regular files are read:
// a FIFO or a device would block or never end.
struct FileKind
{
    std::string_view name; // "a page document"
    std::size_t sizeCap;   // in bytes
};

inline constexpr FileKind kPageDocumentFile = {"a page document", 64u << 20};
inline constexpr FileKind kSettingsRecordFile = {"a settings record", 16u << 20};
inline constexpr FileKind kFontFile = {"a font file", kFontFileSizeCap};
inline constexpr FileKind kIconMapFile = {"an icon map", kFontDocumentSizeCap};
inline constexpr FileKind kResourceFile = {"a published resource", 64u << 20};

// Throws HostError "cannot read PATH: REASON", also for a file that is not a regular file or is
// larger than the kind's cap.
std::string ReadFileBytes(const std::string& path, const FileKind& kind);
// The same checks without reading: for files the module reads itself.
void RequireReadableFile(const std::string& path, const FileKind& kind);

// Writes the new content whole, flushes it to disk and renames it over path, so the file holds either
// its old or its new content, never a part (see StagedFile.h). Removes what saves of the same name
// killed midway left beside it. Throws HostError; nothing of the new content stays on failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The path with every symbolic link along its last component followed, so that saving replaces
// the file a link leads to, not the link. Throws HostError for a loop of links.
std::string FollowLinks(const std::string& path);

// Throws HostError with the document's path and line for a malformed document.
PageDocument LoadPageDocument(const std::string& path);
// Creates the document; throws HostError "PATH already exists" when something has that name,
// even when it appeared while the document was written.
void SaveNewPageDocument(const std::string& path, const PageDocument& document);

// A page document held for a change: locked from its reading to the rename of its new version,
// so that commands changing the same document at once take turns and none loses another's change.
// The lock is on the document file itself; a command that waited for it finds the file renamed
// over and locks the new one.
class LockedPageDocument
{
public:
    // Waits for the lock, then loads the document. Throws HostError as LoadPageDocument does.
    explicit LockedPageDocument(const std::string& path);

    PageDocument document;

    // Replaces the file with the document as it now is; the lock is kept until the object goes.
    void Save();

private:
    std::string m_path;          // links followed
    FileDescriptor m_descriptor; // holds the lock
};
