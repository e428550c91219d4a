// The six size settings per responsive breakpoint.
#include "BreakpointValue.h"
#include "Settings.h"
#include "TesseraExtension.h"

#include "platform/TextHelpers.h"

void CTesseraExtension::StoreBreakpointData()
{
    m_mapBreakpoints.SetAt(IntToString(m_nBreakpoint), FormatBreakpointValue(GetBreakpointSizes(*this)));
}

void CTesseraExtension::LoadBreakpointData(int breakpoint, int)
{
    m_nBreakpoint = breakpoint;
    CString value;
    // With nothing stored, the sizes stay as they are, but m_nBreakpoint has already changed, so
    // the next StoreBreakpointData files them under the new number.
    if (!m_mapBreakpoints.Lookup(IntToString(breakpoint), value))
        return;
    // Starting from the current sizes gives fields missing from the text a value to keep.
    BreakpointSizes sizes = GetBreakpointSizes(*this);
    ParseBreakpointValue(value, sizes);
    SetBreakpointSizes(*this, sizes);
}
