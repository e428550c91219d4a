// The settings record in the host's project document, field by field.
#include "TesseraExtension.h"

#include "Settings.h"

namespace
{
constexpr std::int32_t kRecordVersion = 100;

// One field list serves both directions, so storing and loading cannot drift apart.
template <typename Self> void TransferFields(CArchive& archive, Self& self, auto transfer)
{
    for (const SettingInfo* setting : g_RecordOrder)
        std::visit([&](auto member) { transfer(self.*member); }, setting->member);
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
