/*
 * Gives a new object its default settings and takes in what the host hands over: position, publish
 * folders and font folders. The defaults come from the g_Settings table, and their six sizes also
 * go into the breakpoint map.
 */
#include "TesseraExtension.h"

#include "Settings.h"

// m_nBreakpoint needs its value before SetDefaults runs, because StoreBreakpointData uses it as
// the map key.
CTesseraExtension::CTesseraExtension() : m_nBreakpoint(-1)
{
    SetDefaults();
}

CTesseraExtension::~CTesseraExtension() = default;

void CTesseraExtension::SetDefaults()
{
    for (const SettingInfo& setting : g_Settings)
    {
        std::visit(
            [this](auto member, auto value)
            {
                // Only the pairs that fit are compiled; the table is checked to hold no other.
                using Member = std::remove_reference_t<decltype(this->*member)>;
                using Value = decltype(value);
                if constexpr (std::is_same_v<Member, Value> ||
                              (std::is_same_v<Member, CString> && std::is_same_v<Value, std::u16string_view>))
                    this->*member = Member(value);
            },
            setting.member, setting.defaultValue);
    }
    m_strFontLibraryFolder.Empty();
    // Must follow the loop, since it packs the sizes just set: a new object stores
    // "10|20|24|10|10|5" under "-1". Entries for other breakpoints stay in the map.
    StoreBreakpointData();
}

void CTesseraExtension::Move(const RECT* position)
{
    // A null position keeps the previous rectangle.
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
