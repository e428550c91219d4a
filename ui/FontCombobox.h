// The font family list: filled once, when it is attached, with one name per family of the
// system, leaving out symbol fonts and vertical variants ("@" names).
#pragma once

#include "platform/window/ComboBox.h"

class CFontCombobox : public CComboBox
{
protected:
    void PreSubclassWindow() override;
};
