/*
 * Tests windows, an edit with its spin control and a check box through their public calls, and the
 * mapping of dialog units to pixels. Two CWnd subclasses override WindowProc to record messages,
 * one the WM_COMMANDs and the other the WM_DESTROYs, and hand them on to CWnd, so recording
 * changes no behaviour. The control tests create a page before its controls, because a control's
 * Create takes the address of its parent.
 */
#include "StandInBackend.h"

#include "platform/window/Button.h"
#include "platform/window/DialogUnits.h"
#include "platform/window/Edit.h"
#include "platform/window/SpinButtonCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class Page : public CWnd
{
public:
    std::vector<std::pair<int, int>> commands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // WM_COMMAND carries the control's id in the low word and the notification code in the
        // high word, so a click on control 5062 is recorded as {5062, BN_CLICKED}.
        if (message == WM_COMMAND)
            commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Records in its own handler the WM_DESTROY it gets; destroys its window in its own destructor, as a
// class that handles messages does.
class EndRecorder : public CWnd
{
public:
    EndRecorder(std::vector<std::string>& ends, std::string name) : m_ends(ends), m_name(std::move(name)) {}
    // The window has to end here and not in CWnd's destructor: by then a virtual call no longer
    // reaches this WindowProc, and m_name is gone.
    ~EndRecorder() override { DestroyWindow(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY)
            m_ends.push_back(m_name);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    std::vector<std::string>& m_ends;
    std::string m_name;
};

TEST(WndTest, WindowsOpenWhenTheirObjectsGoEndInTheirOwnHandlers)
{
    struct Case
    {
        // Chooses the parent's class: an EndRecorder, or a plain CWnd that records nothing.
        bool parentHandlesItsEnd;
        std::vector<std::string> ends;
    };
    for (const Case& c : {Case{true, {"parent", "child"}}, Case{false, {"child"}}})
    {
        std::vector<std::string> ends;
        // Declared outside the inner block, so the child object outlives its parent and its window
        // ends through the parent's end, not through its own destructor.
        EndRecorder child(ends, "child");
        HWND parentHandle = nullptr;
        {
            std::unique_ptr<CWnd> parent = c.parentHandlesItsEnd
                                               ? std::make_unique<EndRecorder>(ends, "parent")
                                               : std::make_unique<CWnd>();
            parent->CreateEx(0, u"", WS_POPUP, {0, 0, 100, 100}, nullptr, 0);
            child.CreateEx(0, u"", WS_CHILD, {0, 0, 10, 10}, parent.get(), 7);
            // Kept as a plain handle, since the parent object is gone when it is checked.
            parentHandle = parent->GetSafeHwnd();
        }
        // The parent gets WM_DESTROY before its child, hence the order "parent", "child".
        EXPECT_EQ(ends, c.ends);
        EXPECT_FALSE(CWnd::IsWindow(parentHandle));
        EXPECT_EQ(child.GetSafeHwnd(), nullptr);
        EXPECT_EQ(child.GetParent(), nullptr);
    }
}

TEST(DialogUnitsTest, MapToPixelsFromTheDialogFont)
{
    struct Case
    {
        int dpi;
        // The figures fit 6 pixels for 4 units across and 13 for 8 down: 238 * 6 / 4 = 357, and 50
        // * 13 / 8 = 81.25 gives 81. At 144 dpi the unrounded edges grow by half: 535.5 gives 536.
        RECT expected;
    };
    // Edit 5060 of the Style page: 238, 50, 40, 12.
    for (Case c : {Case{96, {357, 81, 417, 101}}, Case{144, {536, 122, 626, 151}}})
        EXPECT_EQ(MapDialogRect(238, 50, 40, 12, c.dpi), c.expected) << c.dpi;
}

TEST(SpinButtonCtrlTest, StepsTheBuddysNumberWithinTheRange)
{
    Page page;
    page.CreateEx(0, u"", WS_POPUP, {0, 0, 400, 300}, nullptr, 0);
    CEdit edit;
    edit.Create(WS_VISIBLE, {100, 50, 160, 70}, &page, 5060);
    CSpinButtonCtrl spin;
    spin.Create(WS_VISIBLE, {100, 49, 117, 71}, &page, 5061);
    spin.SetBuddy(&edit);
    spin.SetRange(0, 99);
    RECT rect;
    spin.GetWindowRect(&rect);
    // The spin control keeps its width of 17 and takes the edit's top and bottom; the edit gives
    // up those 17 pixels, so both meet at 160 - 17 = 143.
    EXPECT_EQ(rect, (RECT{143, 50, 160, 70}));
    edit.GetWindowRect(&rect);
    EXPECT_EQ(rect, (RECT{100, 50, 143, 70}));

    struct Case
    {
        const WCHAR* typed;
        int delta;
        const WCHAR* shown;
    };
    // The step comes before the limit: 150 - 1 = 149 is cut to 99, where limiting first would give
    // 98. Text that is no number also ends at 99.
    for (Case c : {Case{u"7", 1, u"8"}, Case{u"99", 1, u"99"}, Case{u"0", -1, u"0"}, Case{u"150", -1, u"99"},
                   Case{u"1234", 1, u"99"}, Case{u"abc", 1, u"99"}})
    {
        edit.OnUserEdit(c.typed);
        spin.Step(c.delta);
        EXPECT_EQ(edit.GetWindowText(), CString(c.shown)) << CString(c.typed).ToUtf8();
    }

    // The arrow keys in the edit step it only when the control answers them.
    edit.OnUserEdit(u"7");
    EXPECT_FALSE(edit.OnArrowKey(1));
    EXPECT_EQ(edit.GetWindowText(), u"7");
    // From here the presses count: 7 + 1 + 1 - 1 = 8.
    spin.ModifyStyle(0, UDS_ARROWKEYS);
    EXPECT_TRUE(edit.OnArrowKey(1));
    EXPECT_TRUE(edit.OnArrowKey(1));
    EXPECT_TRUE(edit.OnArrowKey(-1));
    EXPECT_EQ(edit.GetWindowText(), u"8");
}

TEST(ButtonTest, CheckBoxTogglesAndNotifiesItsParent)
{
    Page page;
    page.CreateEx(0, u"", WS_POPUP, {0, 0, 400, 300}, nullptr, 0);
    CButton check;
    check.Create(u"Expand tree", BS_AUTOCHECKBOX | WS_VISIBLE, {10, 10, 90, 26}, &page, 5062);
    check.Click();
    EXPECT_EQ(check.GetCheck(), 1);
    check.Click();
    EXPECT_EQ(check.GetCheck(), 0);
    // Clearing the box notifies the parent just as setting it does.
    EXPECT_EQ(page.commands, (std::vector<std::pair<int, int>>{{5062, BN_CLICKED}, {5062, BN_CLICKED}}));
    EXPECT_EQ(page.GetDlgItem(5062), &check);
    // The parent must forget the control when its window ends, although the CButton object still
    // lives.
    check.DestroyWindow();
    EXPECT_EQ(page.GetDlgItem(5062), nullptr);
}
} // namespace
