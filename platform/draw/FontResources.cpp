#include "FontResources.h"

#include "Font.h"
#include "platform/FileIO.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

int AddFontResource(const CString& fileName)
{
    // fontconfig reads the file itself and would wait on a FIFO or read a device without end.
    if (!IsRegularFileWithin(fileName, kFontFileSizeCap))
        return 0;
    const std::string path = fileName.ToUtf8();
    if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str())))
        return 0;
    // Pango keeps what fontconfig matched before; the font map drops that and matches again.
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
    ForgetFontMetrics();
    return 1;
}
