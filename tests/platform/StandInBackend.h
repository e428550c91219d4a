// A headless window backend whose screen and colour dialog a test sets, and a window that
// records the colour messages it receives.
#pragma once

#include "platform/window/WindowBackend.h"
#include "platform/window/Wnd.h"

#include <optional>
#include <ostream>
#include <vector>

// Installs itself as the window backend on construction and leaves none set on destruction, so a
// test should have only one alive at a time.
class StandInBackend : public CWindowBackend
{
public:
    StandInBackend() { SetWindowBackend(this); }
    ~StandInBackend() override { SetWindowBackend(nullptr); }

    SIZE GetScreenSize() override { return screen; }
    int GetScreenDpi() override { return dpi; }
    bool RunColorDialog(CWnd*, COLORREF& color) override
    {
        // The colour passed in is noted before the answer overwrites it. A cancelled dialog leaves
        // the caller's colour as it was.
        dialogStarts.push_back(color);
        if (!dialogAnswer)
            return false;
        color = *dialogAnswer;
        return true;
    }

    int dpi = 96;
    SIZE screen{1024, 768};
    std::optional<COLORREF> dialogAnswer; // none: the dialog is cancelled
    std::vector<COLORREF> dialogStarts;
};

struct ColorMessage
{
    UINT message;
    COLORREF color;
    LPARAM lParam;
    friend bool operator==(const ColorMessage&, const ColorMessage&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ColorMessage& m)
    {
        // Hex output sticks to the stream, so decimal is restored before lParam is written.
        return out << "{" << m.message << ", 0x" << std::hex << m.color << std::dec << ", " << m.lParam
                   << "}";
    }
};

class MessageLog : public CWnd
{
public:
    std::vector<ColorMessage> messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Relies on the colour messages having consecutive numbers. They are recorded and answered
        // with 1 without reaching CWnd, which gets all the others.
        if (message >= UWM_COLOR_CHANGE && message <= UWM_COLOR_CANCEL)
        {
            messages.push_back({message, static_cast<COLORREF>(wParam), lParam});
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
