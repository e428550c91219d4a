/*
 * Asks the module for the file of each font in the object's font library and registers it with
 * AddFontResource.
 */
#include "IconFontFiles.h"

#include "host/listing/IconFontList.h"
#include "platform/draw/FontResources.h"

#include <cstdio>

void AddIconFontFiles(CTesseraExtension& object, const ExportedMembers& members)
{
    for (const CString& font : ListIconFonts(object.m_strFontLibraryFolder))
    {
        CString file = font == u"Font Awesome" ? (object.*members.GetFontAwesomeFileName)()
                                               : (object.*members.GetIconFontFileName)(font);
        // Runs even when the file name is empty; its result prevents a second warning for the same
        // font.
        bool warned = WarnAboutUnreadableIconFontFiles(object, members, font);
        if (!file.IsEmpty() && !AddFontResource(file) && !warned)
            std::fprintf(stderr,
                         "brindle: warning: cannot use the font file %s; '%s' draws in another font\n",
                         file.ToUtf8().c_str(), font.ToUtf8().c_str());
    }
}
