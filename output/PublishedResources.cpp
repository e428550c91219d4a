// The files published with the page, and the publish sub-folders by file type.
#include "FolderPath.h"

#include "extension/TesseraExtension.h"
#include "iconfont/IconFontCatalogue.h"
#include "platform/TextHelpers.h"

void CTesseraExtension::IncludeResource(CStringArray& files)
{
    if (!m_bSkipFontLibrary && IsFontAwesome(m_strIconFont))
        AddUniqueString(files, u"fontawesome-webfont.ttf");
}

// Every entry is compared in lower case and keeps that form; a later match replaces an earlier one.
CString CTesseraExtension::GetPublishSubFolder(const WCHAR* filePath)
{
    CString path(filePath);
    int nameStart = 0;
    for (int at = path.Find(u'/'); at != -1; at = path.Find(u'/', at + 1))
        nameStart = at + 1;
    int dot = -1;
    for (int at = path.Find(u'.', nameStart); at != -1; at = path.Find(u'.', at + 1))
        dot = at;
    if (dot == -1)
        return {};
    CString extension(path.View().substr(static_cast<size_t>(dot)));
    extension.MakeLower().Replace(u".", u"");

    CString subFolder;
    for (int i = 0; i < m_arrPublishFolders.GetSize(); ++i)
    {
        CString& entry = m_arrPublishFolders[i];
        entry.MakeLower();
        CString type;
        AfxExtractSubString(type, entry, 0, u'|');
        if (type == extension)
            AfxExtractSubString(subFolder, entry, 1, u'|');
    }
    return subFolder;
}

// Folders are separated by "/" here, so the sub-folder is returned with a "/" after it.
CString CTesseraExtension::PrepareImagesFolder(const WCHAR* rootFolder, const WCHAR* filePath)
{
    CString subFolder = GetPublishSubFolder(filePath);
    CreateFolderPath(CString(rootFolder) + subFolder);
    if (!subFolder.IsEmpty())
        subFolder += u'/';
    return subFolder;
}
