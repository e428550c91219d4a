// The settings record in the host's project document, field by field.
#include "TesseraExtension.h"

namespace
{
constexpr std::int32_t kRecordVersion = 100;

// One field list serves both directions, so storing and loading cannot drift apart.
template <typename Self> void TransferFields(CArchive& archive, Self& self, auto transfer)
{
    transfer(self.m_strFolder);
    transfer(self.m_strFileTypes);
    transfer(self.m_strTarget);
    transfer(self.m_bExpandTree);
    transfer(self.m_strFontFamily);
    transfer(self.m_nFontSize);
    transfer(self.m_clrFolder);
    transfer(self.m_clrBackground);
    transfer(self.m_clrFile);
    transfer(self.m_clrFolderIcon);
    transfer(self.m_clrFileIcon);
    transfer(self.m_clrLine);
    transfer(self.m_nFolderStyle);
    transfer(self.m_nFileStyle);
    transfer(self.m_nReserved);
    transfer(self.m_nOverflow);
    transfer(self.m_clrBorder);
    transfer(self.m_nBorderWidth);
    transfer(self.m_strFolderIcon);
    transfer(self.m_strFileIcon);
    transfer(self.m_nIconSize);
    transfer(self.m_nDisplayMode);
    transfer(self.m_nLineHeight);
    transfer(self.m_nSublevelIndent);
    transfer(self.m_nPadding);
    transfer(self.m_nTextIndent);
    transfer(self.m_strIconFont);
    transfer(self.m_bSkipFontLibrary);
    self.m_mapBreakpoints.Serialize(archive);
}
} // namespace

void CTesseraExtension::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive << kRecordVersion;
        TransferFields(archive, *this, [&](const auto& field) { archive << field; });
        return;
    }
    std::int32_t version = 0; // any version loads the same way
    archive >> version;
    // Each member takes its value as soon as it is read, so a record that ends early keeps
    // what came before the break.
    TransferFields(archive, *this, [&](auto& field) { archive >> field; });
}
