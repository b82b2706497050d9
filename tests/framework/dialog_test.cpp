// Modal dialogs: how they end, what DoModal returns, when they are shown, and their owner while a
// nested dialog runs.

#include "tests/support/scripted_dialog.h"
#include "test_resource.h"

#include "framework/win_app.h"

#include <gtest/gtest.h>

namespace {

// Posted rather than sent, so the key is handled by the modal loop after onRunning has returned.
void PostKey(HWND window, WPARAM key) { ::PostMessage(window, WM_KEYDOWN, key, 0); }

// Each case builds a new dialog. The action is copied into a std::string so that == compares text
// rather than pointers.
TEST(Dialog, EnterEscAndCloseEndTheDialog) {
    struct Case {
        const char* action;
        INT_PTR result;
    } cases[] = {{"enter", IDOK}, {"escape", IDCANCEL}, {"close", IDCANCEL}};
    for (const Case& c : cases) {
        ScriptedDialog dialog(IDD_EXCHANGE);
        const std::string action = c.action;
        dialog.onRunning = [action](ScriptedDialog& self) {
            HWND edit = ::GetDlgItem(self.m_hWnd, IDC_EDIT);
            ::SetFocus(edit);
            if (action == "enter")
                PostKey(edit, VK_RETURN);
            else if (action == "escape")
                PostKey(edit, VK_ESCAPE);
            else
                self.PostMessage(WM_CLOSE);
        };
        EXPECT_EQ(c.result, dialog.DoModal()) << c.action;
        // Checked after DoModal has returned, when the window is already destroyed.
        EXPECT_EQ(nullptr, dialog.m_hWnd) << "the object forgets its window at WM_NCDESTROY";
    }
}

// A template id with no resource makes DoModal fail before any window exists, returning -1.
TEST(Dialog, MissingTemplateGivesMinusOne) {
    ScriptedDialog dialog(IDD_MISSING);
    EXPECT_EQ(-1, dialog.DoModal());
}

// The permanent map returns the object while the window lives and nothing after DoModal ends, so a
// stale handle cannot resolve to the object.
TEST(Dialog, WindowIsForgottenByTheHandleMap) {
    ScriptedDialog dialog(IDD_EXCHANGE);
    HWND window = nullptr;
    dialog.onRunning = [&](ScriptedDialog& self) {
        window = self.m_hWnd;
        EXPECT_EQ(&self, CWnd::FromHandlePermanent(window));
        self.EndDialog(IDOK);
    };
    dialog.DoModal();
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(window));
}

// IDD_HIDDEN is not visible when onRunning runs but is by the first 100 ms timer tick, so idle
// shows it. The second dialog hides itself in onRunning, and the check 200 ms later shows idle did
// not show it again.
TEST(Dialog, HiddenTemplateIsShownOnIdleAndAVisibleOneMayHideForGood) {
    ScriptedDialog hidden(IDD_HIDDEN);
    bool visibleAtStart = true, visibleLater = false;
    hidden.onRunning = [&](ScriptedDialog& self) {
        visibleAtStart = ::IsWindowVisible(self.m_hWnd);
        self.SetTimer(1, 100, nullptr);
    };
    hidden.onTimer = [&](UINT_PTR) {
        visibleLater = ::IsWindowVisible(hidden.m_hWnd);
        hidden.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, hidden.DoModal());
    EXPECT_FALSE(visibleAtStart);
    EXPECT_TRUE(visibleLater);

    ScriptedDialog shown(IDD_EXCHANGE);
    bool stillHidden = false;
    shown.onRunning = [&](ScriptedDialog& self) {
        self.ShowWindow(SW_HIDE);
        self.SetTimer(1, 200, nullptr);
    };
    shown.onTimer = [&](UINT_PTR) {
        stillHidden = !::IsWindowVisible(shown.m_hWnd);
        shown.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, shown.DoModal());
    EXPECT_TRUE(stillHidden) << "idle must not show a dialog that hid itself";
}

// The owner is the parent, or else the application's main window; it stays disabled while the nested
// dialog runs and keeps receiving its timer.
TEST(Dialog, NestedDialogDisablesItsOwnerWhoseTimerKeepsTicking) {
    // One pass gives the nested dialog the outer one as its parent; the other gives it no parent
    // and makes the outer dialog the main window, so the owner must come from there.
    for (bool throughMainWindow : {false, true}) {
        CWinApp app;
        ScriptedDialog outer(IDD_EXCHANGE);
        if (throughMainWindow)
            app.m_pMainWnd = &outer;
        int ticksWhileNested = 0;
        bool nestedRunning = false;
        bool ownerDisabled = false;
        HWND nestedOwner = nullptr;
        // Counts only ticks that arrive while the nested dialog runs, which shows the outer
        // dialog's timer is still dispatched by the nested loop.
        outer.onTimer = [&](UINT_PTR) {
            if (nestedRunning)
                ++ticksWhileNested;
        };
        outer.onRunning = [&](ScriptedDialog& self) {
            self.SetTimer(1, 30, nullptr);
            // Built and run inside the outer dialog's onRunning, so its modal loop runs nested
            // within the outer one's.
            ScriptedDialog nested(IDD_HIDDEN, throughMainWindow ? nullptr : &self);
            nested.onRunning = [&](ScriptedDialog& inner) {
                nestedRunning = true;
                ownerDisabled = !::IsWindowEnabled(self.m_hWnd);
                nestedOwner = ::GetWindow(inner.m_hWnd, GW_OWNER);
                inner.SetTimer(2, 20, nullptr);
            };
            // The nested dialog ends only after three outer ticks, about 90 ms at 30 ms each; if
            // they never came, the 10 s watchdog would end it with kTimedOut and DoModal would not
            // return IDOK.
            nested.onTimer = [&](UINT_PTR) {
                if (ticksWhileNested >= 3)
                    nested.EndDialog(IDOK);
            };
            EXPECT_EQ(IDOK, nested.DoModal());
            nestedRunning = false;
            EXPECT_TRUE(::IsWindowEnabled(self.m_hWnd)) << "the owner is enabled again";
            self.EndDialog(IDOK);
        };
        EXPECT_EQ(IDOK, outer.DoModal());
        EXPECT_TRUE(ownerDisabled);
        EXPECT_NE(nullptr, nestedOwner);
        EXPECT_GE(ticksWhileNested, 3);
    }
}

// The main window pointer goes with the main window's end, and with no other dialog's: a dialog run
// after it has no owner.
TEST(Dialog, MainWindowPointerIsClearedWhenTheMainWindowIsDestroyed) {
    // The nested dialog has no parent and ends first; the main window pointer must survive that
    // and be cleared only when the main dialog ends, after which a new dialog with no parent gets
    // no owner.
    CWinApp app;
    ScriptedDialog mainDialog(IDD_EXCHANGE);
    app.m_pMainWnd = &mainDialog;
    CWnd* mainAfterNested = nullptr;
    mainDialog.onRunning = [&](ScriptedDialog& self) {
        ScriptedDialog nested(IDD_EXCHANGE);
        nested.onRunning = [](ScriptedDialog& inner) { inner.EndDialog(IDOK); };
        EXPECT_EQ(IDOK, nested.DoModal());
        mainAfterNested = AfxGetApp()->m_pMainWnd;
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, mainDialog.DoModal());
    EXPECT_EQ(&mainDialog, mainAfterNested) << "a nested dialog's end leaves it alone";
    ASSERT_EQ(nullptr, AfxGetApp()->m_pMainWnd);

    ScriptedDialog after(IDD_EXCHANGE);
    HWND owner = nullptr;
    after.onRunning = [&](ScriptedDialog& self) {
        owner = ::GetWindow(self.m_hWnd, GW_OWNER);
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, after.DoModal());
    EXPECT_EQ(nullptr, owner);
}

// An application whose map sends the ID_HELP command to a counter, chained to CWinApp's map.
class HelpRecordingApp : public CWinApp {
public:
    int helpRequests = 0;
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        static const MessageMapEntry entries[] = {msg::Command<&HelpRecordingApp::OnHelpCommand>(ID_HELP)};
        static const MessageMap map(CWinApp::GetThisMessageMap(), entries);
        return &map;
    }

private:
    void OnHelpCommand() { ++helpRequests; }
};

// A WM_HELP naming the edit box is sent to the dialog, and the test expects exactly one ID_HELP
// command to reach the application's map.
TEST(Dialog, HelpRequestReachesTheApplicationsMap) {
    HelpRecordingApp app;
    ScriptedDialog dialog(IDD_EXCHANGE);
    dialog.onRunning = [](ScriptedDialog& self) {
        // Fields in order: structure size, context type, control id, control handle, context id,
        // mouse position.
        HELPINFO info{sizeof info, HELPINFO_WINDOW, IDC_EDIT, ::GetDlgItem(self.m_hWnd, IDC_EDIT), 0, {0, 0}};
        self.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(1, app.helpRequests);
}

} // namespace
