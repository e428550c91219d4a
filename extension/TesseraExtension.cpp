#include "TesseraExtension.h"

CTesseraExtension::CTesseraExtension() : m_nBreakpoint(-1)
{
    SetDefaults();
}

CTesseraExtension::~CTesseraExtension() = default;

void CTesseraExtension::SetDefaults()
{
    m_strFontFamily = u"Arial";
    m_nFontSize = 10;
    m_clrFolder = 0x777777;
    m_clrFile = 0x888888;
    m_clrBackground = 0xFFFFFF;
    m_clrFileIcon = 0xD3D3D3;
    m_clrFolderIcon = 0x6ED2F4;
    m_clrLine = 0xD3D3D3;
    m_clrBorder = 0xD3D3D3;
    m_nBorderWidth = 0;
    m_nReserved = 2;
    m_nFolderStyle = 2;
    m_nFileStyle = 0;
    m_nOverflow = 3;
    m_bExpandTree = TRUE;
    m_strFileIcon = u"file";
    m_strFolderIcon = u"folder";
    m_nIconSize = 20;
    m_nDisplayMode = 1;
    m_nPadding = 10;
    m_nTextIndent = 5;
    m_nLineHeight = 24;
    m_nSublevelIndent = 10;
    m_strTarget = u"_blank";
    m_strFolder = u"./files/";
    m_strFileTypes = u"jpg,mp3,pdf";
    m_strIconFont = u"Font Awesome";
    m_strFontLibraryFolder.Empty();
    m_bSkipFontLibrary = FALSE;
    StoreBreakpointData();
}

void CTesseraExtension::Move(const RECT* position)
{
    if (position)
        m_rcPosition = *position;
}

void CTesseraExtension::GetMinimumSize(int& width, int& height)
{
    width = 100;
    height = 100;
}

void CTesseraExtension::SetPublishFolders(CStringArray& folders)
{
    m_arrPublishFolders.RemoveAll();
    for (const CString& folder : folders)
        m_arrPublishFolders.Add(folder);
}

void CTesseraExtension::SetFontLibraryFolder(const WCHAR* libraryFolder, const WCHAR* fontAwesomeFolder)
{
    m_strFontLibraryFolder = libraryFolder;
    m_strFontAwesomeFolder = fontAwesomeFolder;
}

void CTesseraExtension::IncludeFonts(CStringArray& fonts)
{
    AddUniqueString(fonts, m_strFontFamily);
}

CString CTesseraExtension::GetFontLibrary()
{
    return m_bSkipFontLibrary ? CString() : m_strIconFont;
}

// Pieces of the published page and the editor that this build does not produce yet: they
// give nothing, so the page simply lacks them.
void CTesseraExtension::Draw(HDC, const RECT*) {}
void CTesseraExtension::Properties(HWND) {}
CString CTesseraExtension::GetHeaderHtml()
{
    return {};
}
void CTesseraExtension::IncludeResource(CStringArray&) {}
CString CTesseraExtension::GetCSS()
{
    return {};
}
CString CTesseraExtension::GetBreakPointCSS(int, int, int, int)
{
    return {};
}
