// The stored settings of one listing as a test expects them: a new listing's defaults from the
// settings table, with the changes a test names, written as the record the object stores.
#pragma once

#include "RecordBytes.h"

#include "host/listing/SettingValues.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

class StoredSettings
{
public:
    StoredSettings();
    // A listing as new and add store it: the defaults, with folder and file colours that read well.
    static StoredSettings NewListing();

    // hostName is a setting's name in "show" and "set"; the value has the member's type.
    StoredSettings& Set(std::string_view hostName, SettingValue value);
    Bytes Record() const;

    std::int32_t version = 100;
    std::vector<std::pair<std::u16string, std::u16string>> breakpoints = {{u"-1", u"10|20|24|10|10|5"}};

private:
    std::map<std::string_view, SettingValue> m_values;
};
