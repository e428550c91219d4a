// The six size settings per responsive breakpoint.
#include "BreakpointValue.h"
#include "TesseraExtension.h"

#include "platform/TextHelpers.h"

void CTesseraExtension::StoreBreakpointData()
{
    BreakpointSizes sizes = {m_nFontSize,       m_nIconSize, m_nLineHeight,
                             m_nSublevelIndent, m_nPadding,  m_nTextIndent};
    m_mapBreakpoints.SetAt(IntToString(m_nBreakpoint), FormatBreakpointValue(sizes));
}

void CTesseraExtension::LoadBreakpointData(int breakpoint, int)
{
    m_nBreakpoint = breakpoint;
    CString value;
    if (!m_mapBreakpoints.Lookup(IntToString(breakpoint), value))
        return;
    BreakpointSizes sizes = {m_nFontSize,       m_nIconSize, m_nLineHeight,
                             m_nSublevelIndent, m_nPadding,  m_nTextIndent};
    ParseBreakpointValue(value, sizes);
    m_nFontSize = sizes[0];
    m_nIconSize = sizes[1];
    m_nLineHeight = sizes[2];
    m_nSublevelIndent = sizes[3];
    m_nPadding = sizes[4];
    m_nTextIndent = sizes[5];
}
