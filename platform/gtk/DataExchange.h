// The direction of one transfer between a dialog's controls and its members.
#pragma once

#include "Wnd.h"

struct CDataExchange
{
    BOOL m_bSaveAndValidate; // TRUE: from the controls to the members
    CWnd* m_pDlgWnd;
};
