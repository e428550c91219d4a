// The page object: one folder listing with its settings, driven by the host through the
// virtual operations below. Their order is the host's interface and must not change.
#pragma once

#include "platform/CArchive.h"
#include "platform/CMapStringToString.h"
#include "platform/CStringArray.h"

class CTesseraExtension
{
public:
    CTesseraExtension();

    // --- Host interface, in table order ---
    virtual ~CTesseraExtension();
    virtual int GetVersion() { return 11; }
    virtual void Draw(HDC dc, const RECT* bounds);
    virtual void Properties(HWND parent);
    virtual CString GetHtml(const WCHAR* unused);
    virtual CString GetHeaderHtml();
    virtual int UseDIV() { return 1; }
    virtual void Move(const RECT* position);
    virtual void Serialize(CArchive& archive);
    virtual int CopyFiles(const WCHAR*, const WCHAR*) { return 1; }
    virtual void GetMinimumSize(int& width, int& height);
    virtual CString GetUniqueName() { return {}; }
    virtual CString GetBkColor() { return {}; }
    virtual CString GetBkImage() { return {}; }
    virtual void SetUniqueName(const WCHAR*) {}
    virtual void SetSiteStructure(const WCHAR*) {}
    virtual void SetID(int) {}
    virtual int IncludePngFix() { return 0; }
    virtual int GetAssetCount() { return 0; }
    virtual CString GetTheme() { return {}; }
    virtual void SetRootFolder(const WCHAR*) {}
    virtual CString GetStartofPageHTML() { return {}; }
    virtual int GetURLCount() { return 0; }
    virtual CString GetDocumentReadyScript() { return {}; }
    virtual void SetSharedFolder(const WCHAR*) {}
    virtual CString GetAssetFileName(int) { return {}; }
    virtual void IncludeResource(CStringArray& files);
    virtual CString GetURL(int) { return {}; }
    virtual void SetPublishFolders(CStringArray& folders);
    virtual void SetStyleSheet(const WCHAR*) {}
    virtual void SetURL(int, const WCHAR*) {}
    virtual void SetAssetFileName(int, const WCHAR*) {}
    virtual CString GetBeginOfBodyHTML() { return {}; }
    virtual CString GetEndOfBodyHTML() { return {}; }
    virtual CString GetCSS();
    virtual void IncludeFonts(CStringArray& fonts);
    virtual int GetDisplayMode() { return m_nDisplayMode; }
    virtual void LoadBreakpointData(int breakpoint, int unused);
    virtual CString GetBreakPointCSS(int, int, int breakpoint, int);
    virtual void SetFontLibraryFolder(const WCHAR* libraryFolder, const WCHAR* fontAwesomeFolder);
    virtual CString GetFontLibrary();

    // --- Public operations; those marked BRINDLE_EXPORT are exported by name for hosts ---
    void SetDefaults();
    BRINDLE_EXPORT void StoreBreakpointData();
    // Icon fonts: family names and font files, icon lists and glyphs to draw.
    BRINDLE_EXPORT CString GetFamilyName(const WCHAR* iconFont);
    BRINDLE_EXPORT CString GetFontAwesomeFileName();
    BRINDLE_EXPORT CString GetIconFontFileName(const WCHAR* iconFont);
    BRINDLE_EXPORT void GetIconFontMap(const WCHAR* iconFont, CStringArray& entries);
    CString GetIconFontGlyph(const WCHAR* iconFont, const WCHAR* iconName);
    // Icon outlines: SVG path data of an icon in a 1000 x 1000 box, and glyphs of the SVG fonts.
    CString GetIconSVG(const WCHAR* iconName);
    CString GetFontAwesomeSVG(const WCHAR* iconName, int& unitsPerEm, int& advance);
    CString GetMaterialIconSVG(const WCHAR* iconName, int& unitsPerEm, int& advance);
    // Publish sub-folders by file type; PrepareImagesFolder also creates the folder under the root.
    CString GetPublishSubFolder(const WCHAR* filePath);
    CString PrepareImagesFolder(const WCHAR* rootFolder, const WCHAR* filePath);

    RECT m_rcPosition{};
    CStringArray m_arrPublishFolders;
    CString m_strFontFamily;
    int m_nFontSize = 0;
    COLORREF m_clrFolder = 0;
    COLORREF m_clrFile = 0;
    COLORREF m_clrBackground = 0; // CLR_NONE: no background
    COLORREF m_clrFileIcon = 0;
    COLORREF m_clrFolderIcon = 0;
    COLORREF m_clrLine = 0;
    COLORREF m_clrBorder = 0;
    int m_nBorderWidth = 0;
    int m_nReserved = 0;
    int m_nFolderStyle = 0; // 0 normal, 1 italic, 2 bold, 3 bold italic
    int m_nFileStyle = 0;
    int m_nOverflow = 0; // 0 visible, 1 hidden, 2 scroll, 3 auto
    BOOL m_bExpandTree = FALSE;
    CString m_strFileIcon;
    CString m_strFolderIcon;
    int m_nIconSize = 0;
    int m_nDisplayMode = 0;
    int m_nPadding = 0;
    int m_nTextIndent = 0;
    int m_nLineHeight = 0;
    int m_nSublevelIndent = 0;
    CString m_strTarget;
    CString m_strFolder;
    CString m_strFileTypes;
    int m_nBreakpoint;
    CMapStringToString m_mapBreakpoints;
    CString m_strIconFont;
    CString m_strFontLibraryFolder;
    CString m_strFontAwesomeFolder;
    BOOL m_bSkipFontLibrary = FALSE;
    CMapStringToString m_mapGlyphCache;
};
