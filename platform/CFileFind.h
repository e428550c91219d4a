// Directory search with a wildcard pattern, as the framework's file finder does it on Windows.
#pragma once

#include "CString.h"

#include <vector>

class CFileFind
{
public:
    // Collects the entries of the pattern's folder (the text up to its last "/", else the
    // current folder) whose names match the pattern's last component: "*" matches any run of
    // characters, "?" one character, letters match without regard to ASCII case, and a
    // trailing ".*" also matches names without a dot. "." and ".." are entries as well.
    // Matches come in ascending byte order of their UTF-8 names. FALSE when nothing matches
    // or the folder cannot be read.
    BOOL FindFile(const WCHAR* pattern);
    // Moves to the next match; FALSE when the match it moved to is the last one (or there is
    // none). Call it before reading the first match.
    BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    // The pattern's folder part followed by the file name.
    CString GetFilePath() const;
    // The file name without the part from its last "." on.
    CString GetFileTitle() const;
    BOOL IsDirectory() const;
    BOOL IsDots() const;

private:
    struct Entry
    {
        CString name;
        bool directory = false;
    };

    const Entry* Current() const;

    CString m_strRoot;
    std::vector<Entry> m_entries;
    size_t m_nextIndex = 0;
};

// Whether `name` matches the wildcard `pattern` by the rules of CFileFind::FindFile.
bool MatchesFilePattern(std::u16string_view pattern, std::u16string_view name);
