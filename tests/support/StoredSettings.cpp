/*
 * Keeps one value per setting, filled from the defaults in g_Settings, changed through Set and
 * written out by Record in the stored order.
 */
#include "StoredSettings.h"

#include <stdexcept>

StoredSettings::StoredSettings()
{
    for (const SettingInfo& setting : g_Settings)
    {
        m_values[setting.hostName] = std::visit(
            [](auto value) -> SettingValue
            {
                // Text defaults are views in the table and become CString here; other types pass
                // through unchanged.
                if constexpr (std::is_same_v<decltype(value), std::u16string_view>)
                    return CString(value);
                else
                    return value;
            },
            setting.defaultValue);
    }
}

StoredSettings StoredSettings::NewListing()
{
    StoredSettings settings;
    // The COLORREF casts matter: Set compares variant types, and a plain int would be refused.
    settings.Set("folder-color", COLORREF(0x595959)).Set("file-color", COLORREF(0x767676));
    return settings;
}

StoredSettings& StoredSettings::Set(std::string_view hostName, SettingValue value)
{
    auto found = m_values.find(hostName);
    if (found == m_values.end() || found->second.index() != value.index())
        throw std::invalid_argument("no setting " + std::string(hostName) + " of that type");
    found->second = std::move(value);
    return *this;
}

Bytes StoredSettings::Record() const
{
    RecordBytes record;
    record.Int(static_cast<std::uint32_t>(version));
    // The order comes from g_RecordOrder, since the map sorts by name.
    for (const SettingInfo* setting : g_RecordOrder)
    {
        const SettingValue& value = m_values.at(setting->hostName);
        if (const CString* text = std::get_if<CString>(&value))
            record.Wide(text->View());
        else if (const int* number = std::get_if<int>(&value))
            record.Int(static_cast<std::uint32_t>(*number));
        else
            record.Int(std::get<COLORREF>(value));
    }
    // The count takes two bytes, low byte first, so the single default breakpoint gives 01 00
    // before its key and value.
    record.Raw({static_cast<BYTE>(breakpoints.size()), 0});
    for (const auto& [key, value] : breakpoints)
        record.Wide(key).Wide(value);
    return record.Get();
}
