/*
 * Owns one page object from creation to deletion, with both ends going through the module. The
 * constructor prepares the object and then loads its record, if there is one. The same Serialize
 * call later writes it back in Store, with the archive's constructor choosing the direction.
 * Because the module is held by reference, it must outlive the listing.
 */
#include "HostedListing.h"

#include "host/base/HostError.h"

namespace
{
// Where the host places a listing in its design view; nothing in the object reads it back.
constexpr RECT kListingRectangle = {0, 0, 400, 300};
} // namespace

HostedListing::HostedListing(ExtensionModule& module, const HostEnvironment& environment, std::string id,
                             const std::vector<BYTE>* record, const std::string& source)
    : m_module(module), m_object(module.CreateExtensionObject()), m_id(std::move(id))
{
    // This stands outside the try block because there is nothing to delete yet.
    if (!m_object)
        throw HostError("the module created no listing object");
    try
    {
        m_object->SetFontLibraryFolder(CString::FromUtf8(environment.fontLibraryFolder),
                                       CString::FromUtf8(environment.fontAwesomeFolder));
        // Every file of the published page goes into the page's own folder: no sub-folders by type.
        CStringArray publishFolders;
        m_object->SetPublishFolders(publishFolders);
        m_object->Move(&kListingRectangle);
        if (!record)
            return;

        CArchive archive(record->data(), record->size());
        try
        {
            m_object->Serialize(archive);
        }
        catch (const CArchiveException& fault)
        {
            throw HostError(
                source + ": the settings record " +
                (fault.m_cause == CArchiveException::endOfFile ? "ends early" : "cannot be read"));
        }
        // Bytes left over mean Serialize did not account for the whole record: if it reads 100 of
        // 120 bytes, the message reports 20.
        if (archive.BytesLeft() > 0)
            throw HostError(source + ": " + std::to_string(archive.BytesLeft()) +
                            " bytes follow the end of the settings record");
    }
    catch (...)
    {
        // A constructor that throws never gets its destructor run, so the object is deleted here
        // before the exception goes on.
        m_module.DeleteExtensionObject(m_object);
        throw;
    }
}

HostedListing::~HostedListing()
{
    m_module.DeleteExtensionObject(m_object);
}

std::vector<BYTE> HostedListing::Store()
{
    std::vector<BYTE> record;
    CArchive archive(record);
    m_object->Serialize(archive);
    return record;
}

std::string HostedListing::Published(const CString& text) const
{
    // The replacement works on a copy, so the caller's text keeps its placeholder.
    CString published = text;
    published.Replace(u"$ID$", CString::FromUtf8(m_id));
    return published.ToUtf8();
}
