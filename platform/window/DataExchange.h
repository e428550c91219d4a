// Transfers between a dialog's controls and its members, in one direction per pass. A transfer
// that fails tells the user, gives its control the focus and ends the pass: the routines that
// follow do nothing.
#pragma once

#include "Wnd.h"

struct CDataExchange
{
    BOOL m_bSaveAndValidate = FALSE; // TRUE: from the controls to the members
    CWnd* m_pDlgWnd = nullptr;
    BOOL m_bFailed = FALSE;

    // Ends the pass with the focus on `control`.
    void Fail(CWnd* control);
};

// The message for a text that is not a whole number.
inline constexpr const WCHAR* kNotAnIntegerMessage = u"Please enter a whole number.";

// Attaches `control` to the dialog's item `id` the first time (SubclassDlgItem).
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// An edit's text.
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// An edit's text as a signed decimal integer; any other text fails.
void DDX_Text(CDataExchange* pDX, int id, int& value);
// To the control: selects the first item that begins with `value`, ignoring case; a combo box
// with an editable field shows `value` when none does or when it is empty. From it: the field's text, or for
// a drop-down list the selected item's text, empty when none is selected.
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
// The selected item's index; -1 or an index past the last item selects nothing.
void DDX_CBIndex(CDataExchange* pDX, int id, int& value);
// A check box: 1 ticked, 0 clear.
void DDX_Check(CDataExchange* pDX, int id, int& value);
