// Files written whole before they take their place, so that nothing half-written or temporary is
// ever found under a name a person or a web server would use.
//
// A staged file has no name at all while it is written (an unnamed file of the target's folder,
// where the file system has them); killed then, it simply vanishes. It is named only for the
// moment between its last byte and its rename into place, or, on file systems without unnamed
// files, while it is written: always a dot-name starting with ".brindle-", owned by this user,
// marked with the extended attribute kStagingAttribute holding that very name, and locked by its
// writer until it is renamed; the mark goes once the file is in place. A clean-up removes such
// names only when they are regular files of this user that carry the mark for their own name and
// that no writer holds, so it never takes a user's file, whatever its name, or a live writer's.
// Where the file system keeps no user attributes, a leftover stays: a hidden file, which the
// served-page router refuses.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// What every staging name starts with; the served-page router refuses such names.
inline constexpr std::string_view kStagingNamePrefix = ".brindle-";

// The extended attribute that marks a staged file; its value is the file's staging name.
inline constexpr const char* kStagingAttribute = "user.brindle.staging";

// A staging name is prefix, six random letters or digits, then suffix.
struct StagingName
{
    std::string prefix;
    std::string suffix;

    // True for a name this staging would give.
    bool Matches(std::string_view name) const;
};

// Writes bytes as path, in path's folder and flushed to disk: renamed over path when replace, else
// linked as path, which must not exist then (HostError "PATH already exists"). A new file gets the
// mode the umask allows, a replaced one keeps its own. Throws HostError "cannot write PATH: REASON";
// a failed write leaves path as it was and no staged file.
void WriteStagedFile(const std::string& path, std::string_view bytes, const StagingName& staging,
                     bool replace);

// Removes the entries of folder whose names isStaged takes for staging names and that are stale:
// regular files owned by this user, marked as staged under that name, that nobody holds locked.
// Everything else stays as it is.
void RemoveStaleStagedFiles(const std::string& folder, const std::function<bool(std::string_view)>& isStaged);
