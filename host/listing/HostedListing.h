// One page object for the length of a command, driven as the host drives it: created through
// the module, given its environment, loaded from its record, and deleted through the module.
#pragma once

#include "ExtensionModule.h"

#include <string>
#include <vector>

struct HostEnvironment
{
    std::string fontLibraryFolder; // ends with "/"
    std::string fontAwesomeFolder; // ends with "/"
};

class HostedListing
{
public:
    // Without a record the object keeps the defaults it was created with. Throws HostError
    // when the module creates no object, or when the record ends early or has bytes after
    // its end; `source` names the record in that message.
    HostedListing(ExtensionModule& module, const HostEnvironment& environment, std::string id,
                  const std::vector<BYTE>* record, const std::string& source);
    ~HostedListing();
    HostedListing(const HostedListing&) = delete;
    HostedListing& operator=(const HostedListing&) = delete;

    CTesseraExtension& Object() { return *m_object; }
    const std::string& Id() const { return m_id; }

    // Tells the object its rectangle in the design view.
    void Move(const RECT& position) { m_object->Move(&position); }
    // Records the six sizes under the active breakpoint, as the object's property sheet does on OK.
    void StoreBreakpointData() { (m_object->*m_module.members.StoreBreakpointData)(); }
    // The record as the object's Serialize stores it.
    std::vector<BYTE> Store();
    // A text of the object with "$ID$" replaced by the listing's identifier, in UTF-8.
    std::string Published(const CString& text) const;

private:
    ExtensionModule& m_module;
    CTesseraExtension* m_object;
    std::string m_id;
};
