#include "CFileFind.h"

#include "Utf.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace
{
WCHAR FoldAscii(WCHAR ch)
{
    return (ch >= u'A' && ch <= u'Z') ? static_cast<WCHAR>(ch - u'A' + u'a') : ch;
}

// Wildcard match with one level of backtracking: on a mismatch, the last "*" takes one more
// character. Linear in practice, quadratic at worst.
bool MatchWildcards(std::u16string_view pattern, std::u16string_view name)
{
    size_t p = 0, n = 0;
    size_t starPattern = std::u16string_view::npos, starName = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && pattern[p] == u'*')
        {
            // The star first stands for no characters at all; its place and the name position are
            // kept for a later retry.
            starPattern = p++;
            starName = n;
        }
        else if (p < pattern.size() && (pattern[p] == u'?' || FoldAscii(pattern[p]) == FoldAscii(name[n])))
        {
            ++p;
            ++n;
        }
        else if (starPattern != std::u16string_view::npos)
        {
            // Only the last star needs to grow. With "*ab" and "aab", the "b" fails against the
            // second "a", so the star takes the first "a" and matching resumes at the second.
            p = starPattern + 1;
            n = ++starName;
        }
        else
            return false;
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool IsDirectoryEntry(const std::string& folder, const dirent& entry)
{
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return false;
    // The entry type is not known without a look at the entry (or at what a link points to).
    struct stat info = {};
    return stat((folder + "/" + entry.d_name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
} // namespace

bool MatchesFilePattern(std::u16string_view pattern, std::u16string_view name)
{
    if (MatchWildcards(pattern, name))
        return true;
    // Lets "read.*" match the name "read", by trying the pattern again as "read".
    return pattern.ends_with(u".*") && MatchWildcards(pattern.substr(0, pattern.size() - 2), name);
}

BOOL CFileFind::FindFile(const WCHAR* pattern)
{
    Close();
    if (!pattern)
        return FALSE;
    std::u16string_view text(pattern);
    size_t cut = text.rfind(u'/');
    m_strRoot = CString(cut == std::u16string_view::npos ? std::u16string_view() : text.substr(0, cut + 1));
    std::u16string_view namePattern = cut == std::u16string_view::npos ? text : text.substr(cut + 1);

    std::string folder = m_strRoot.IsEmpty() ? std::string(".") : Utf16ToUtf8(m_strRoot.View());
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(folder.c_str()), closedir);
    if (!directory)
        return FALSE;
    std::vector<std::pair<std::string, bool>> found;
    while (const dirent* entry = readdir(directory.get()))
    {
        std::string name = entry->d_name;
        if (MatchesFilePattern(namePattern, Utf8ToUtf16(name)))
            found.emplace_back(name, IsDirectoryEntry(folder, *entry));
    }

    std::sort(found.begin(), found.end());
    for (const auto& [name, isDirectory] : found)
        m_entries.push_back({CString::FromUtf8(name), isDirectory});
    return m_entries.empty() ? FALSE : TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (m_nextIndex >= m_entries.size())
        return FALSE;
    // m_nextIndex is the current entry's index plus one, with 0 meaning before the first. With two
    // matches the calls give TRUE, then FALSE with the second match current, then FALSE without
    // moving.
    ++m_nextIndex;
    return m_nextIndex < m_entries.size() ? TRUE : FALSE;
}

void CFileFind::Close()
{
    m_strRoot.Empty();
    m_entries.clear();
    m_nextIndex = 0;
}

// The pointer leads into m_entries, so it holds only until the next FindFile or Close.
const CFileFind::Entry* CFileFind::Current() const
{
    return m_nextIndex == 0 ? nullptr : &m_entries[m_nextIndex - 1];
}

CString CFileFind::GetFileName() const
{
    const Entry* entry = Current();
    return entry ? entry->name : CString();
}

CString CFileFind::GetFilePath() const
{
    const Entry* entry = Current();
    return entry ? m_strRoot + entry->name : CString();
}

CString CFileFind::GetFileTitle() const
{
    CString name = GetFileName();
    // Ends as the index of the last dot: "a.tar.gz" gives "a.tar", and ".profile" gives an empty
    // title.
    int dot = -1;
    for (int found = name.Find(u'.'); found >= 0; found = name.Find(u'.', found + 1))
        dot = found;
    return dot < 0 ? name : name.Left(dot);
}

BOOL CFileFind::IsDirectory() const
{
    const Entry* entry = Current();
    return entry && entry->directory ? TRUE : FALSE;
}

BOOL CFileFind::IsDots() const
{
    const Entry* entry = Current();
    return entry && entry->directory && (entry->name == u"." || entry->name == u"..") ? TRUE : FALSE;
}
