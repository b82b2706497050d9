// CTrayDialog with the shell, the cursor, the foreground and the popup menu recorded (or made to
// refuse) through the test program's own import table.

#include "tray_test_resource.h"

#include "framework/data_exchange.h"
#include "tests/support/import_patch.h"
#include "tests/support/scripted_dialog.h"
#include "traydialog/tray_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Everything the tray dialog asks of the platform, in order.
struct PlatformLog {
    // Static, so the hooks, which are plain functions with no object, can append to it. Each
    // test's PlatformLog constructor clears it, and so does every Take.
    static inline std::vector<std::string> calls;
    // Returned by the Shell_NotifyIconA hook for every call. A test sets it to FALSE to make the
    // next add or delete refuse.
    static inline BOOL shellAnswer = TRUE;
    static inline BOOL cursorAnswer = TRUE;
    // Only WM_NULL posts are logged, and only while this is set. Posts made before a test turns it
    // on never show up.
    static inline bool recordPosts = false; // the framework posts WM_NULL of its own when a dialog ends

    // Logs the message kind and uID. Anything other than NIM_ADD or NIM_DELETE is logged as
    // "other"; adding icon 1 logs "add id=1".
    static BOOL WINAPI ShellNotifyIcon(DWORD message, PNOTIFYICONDATAA data) {
        calls.push_back(std::string(message == NIM_ADD ? "add" : message == NIM_DELETE ? "delete" : "other") +
                        " id=" + std::to_string(data->uID));
        return shellAnswer;
    }
    // Writes 31,42 even when it answers FALSE. So when a failed read yields 0,0, that zero comes
    // from the dialog itself, not from this hook.
    static BOOL WINAPI GetCursor(LPPOINT point) {
        calls.push_back("cursor");
        point->x = 31;
        point->y = 42;
        return cursorAnswer;
    }
    static BOOL WINAPI SetForeground(HWND) {
        calls.push_back("foreground");
        return TRUE;
    }
    // Flags are logged in decimal (TPM_RIGHTBUTTON alone gives "flags=2"), and " rect" only when a
    // rectangle is passed. It returns 0, so no menu command is ever chosen.
    static BOOL WINAPI TrackPopup(HMENU, UINT flags, int x, int y, int, HWND, const RECT* rect) {
        calls.push_back("popup flags=" + std::to_string(flags) + " at " + std::to_string(x) + "," + std::to_string(y) +
                        (rect == nullptr ? "" : " rect"));
        return 0;
    }

    // Forwards to PostMessageW, so the dialog's posts still arrive and the framework's own WM_NULL
    // keeps working.
    static BOOL WINAPI Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NULL && recordPosts)
            calls.push_back("post null");
        return ::PostMessageW(window, message, wParam, lParam);
    }

    // The patched entries are the ANSI user32 and shell32 functions, to match the NOTIFYICONDATAA
    // record the dialog fills.
    ImportPatch shell{nullptr, "shell32.dll", "Shell_NotifyIconA", reinterpret_cast<void*>(&ShellNotifyIcon)};
    ImportPatch cursor{nullptr, "user32.dll", "GetCursorPos", reinterpret_cast<void*>(&GetCursor)};
    ImportPatch foreground{nullptr, "user32.dll", "SetForegroundWindow", reinterpret_cast<void*>(&SetForeground)};
    ImportPatch popup{nullptr, "user32.dll", "TrackPopupMenu", reinterpret_cast<void*>(&TrackPopup)};
    ImportPatch post{nullptr, "user32.dll", "PostMessageA", reinterpret_cast<void*>(&Post)};

    // Resets the shared statics, so neither answers nor log entries from an earlier test or loop
    // round carry over.
    PlatformLog() {
        calls.clear();
        shellAnswer = TRUE;
        cursorAnswer = TRUE;
        recordPosts = false;
    }
    // Joins the calls, each followed by ";", and empties the log. {"add id=1"} gives "add id=1;"
    // and no calls give "", so each Take holds only what happened since the previous one.
    static std::string Take() {
        std::string joined;
        for (const auto& call : calls)
            joined += call + ";";
        calls.clear();
        return joined;
    }
};

// Runs CTrayDialog from the IDD_TRAY template and exposes its protected state for the checks.
class TestTrayDialog : public ScriptedDialogOf<CTrayDialog> {
public:
    TestTrayDialog() : ScriptedDialogOf<CTrayDialog>(IDD_TRAY) {}
    using CTrayDialog::m_bIconShown;
    using CTrayDialog::m_menuTray;
    using CTrayDialog::m_nid;

    // Tells hiding apart from minimizing; the tests check IsIconic separately.
    bool IsShown() const { return ::IsWindowVisible(m_hWnd) != FALSE; }
    // SendMessage returns only after the handler has finished, so the log is complete when this
    // returns.
    LRESULT Notify(WPARAM id, LPARAM mouse) { return SendMessage(WM_ICONNOTIFY, id, mouse); }
    void Minimize() { SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0); }

protected:
    // Replaces the exchange with a log entry, so the tests can see it runs before everything else
    // in the callback.
    void DoDataExchange(CDataExchange*) override { PlatformLog::calls.push_back("exchange"); }
};

// Records the five operations instead of running their default bodies.
class RecordingTrayDialog : public TestTrayDialog {
protected:
    void OnIconLButtonDown(CPoint pt) override { Record("left down", pt); }
    void OnIconLButtonDblClk(CPoint pt) override { Record("left double", pt); }
    void OnIconRButtonDown(CPoint pt) override { Record("right down", pt); }
    void OnIconRButtonDblClk(CPoint pt) override { Record("right double", pt); }
    void OnIconMouseMove(CPoint pt) override { Record("move", pt); }

private:
    // Logs the point passed in, e.g. "move 31,42" from the hooked cursor.
    static void Record(const char* what, CPoint pt) {
        PlatformLog::calls.push_back(std::string(what) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y));
    }
};

// The steps run once the modal loop is going, then the dialog ends with IDOK. The lambda keeps its
// own copy of steps, because the dialog stores it. DoModal returning IDOK also shows the
// watchdog's kTimedOut did not end the dialog first.
template <class Dialog, class Steps> void RunShown(Dialog& dialog, Steps steps) {
    dialog.onRunning = [steps](auto& self) {
        steps(static_cast<Dialog&>(self));
        self.EndDialog(IDOK);
    };
    ASSERT_EQ(IDOK, dialog.DoModal());
}

TEST(TrayDialog, IconRecordFlagsFollowTheSetUp) {
    TestTrayDialog dialog;
    EXPECT_EQ(DWORD(sizeof(NOTIFYICONDATAA)), dialog.m_nid.cbSize);
    EXPECT_EQ(UINT(NIF_MESSAGE), dialog.m_nid.uFlags);
    EXPECT_EQ(WM_ICONNOTIFY, dialog.m_nid.uCallbackMessage);
    EXPECT_EQ(nullptr, dialog.m_nid.hWnd);

    dialog.SetTrayIcon(IDI_MISSING);
    EXPECT_EQ(nullptr, dialog.m_nid.hIcon);
    dialog.SetTrayTip("PWM Controller");
    // 5 is NIF_MESSAGE (1) | NIF_TIP (4). NIF_ICON (2) stays off because IDI_MISSING loads no
    // icon.
    EXPECT_EQ(UINT(NIF_MESSAGE | NIF_TIP), dialog.m_nid.uFlags) << "5 when the icon does not load";
    dialog.SetTrayIcon(IDI_TRAY);
    EXPECT_NE(nullptr, dialog.m_nid.hIcon);
    // 7 = NIF_MESSAGE | NIF_ICON | NIF_TIP, once a real icon loads.
    EXPECT_EQ(7u, dialog.m_nid.uFlags);
    EXPECT_STREQ("PWM Controller", dialog.m_nid.szTip);

    const std::string longTip(300, 'x');
    dialog.SetTrayTip(longTip.c_str());
    // szTip holds 128 chars: 127 characters plus the terminator.
    EXPECT_EQ(std::string(127, 'x'), dialog.m_nid.szTip) << "cut to the record's 127 characters";

    RunShown(dialog, [](TestTrayDialog& d) {
        EXPECT_EQ(d.m_hWnd, d.m_nid.hWnd) << "bound to the window at WM_CREATE";
        EXPECT_EQ(1u, d.m_nid.uID);
    });
}

TEST(TrayDialog, MinimizeHidesBehindTheIconOnceAndDoubleClickShowsAgain) {
    PlatformLog platform;
    TestTrayDialog dialog;
    RunShown(dialog, [](TestTrayDialog& d) {
        // Discards what the dialog logged while starting, so only the minimize's calls are
        // compared.
        PlatformLog::Take();
        d.Minimize();
        EXPECT_EQ("add id=1;", PlatformLog::Take());
        EXPECT_FALSE(d.IsShown());
        EXPECT_FALSE(::IsIconic(d.m_hWnd)) << "hidden, never minimized";
        EXPECT_TRUE(d.m_bIconShown);

        d.Minimize();
        EXPECT_EQ("", PlatformLog::Take()) << "a second minimize while hidden adds nothing";

        // The callback answers 1 when it handles icon id 1.
        EXPECT_EQ(1, d.Notify(1, WM_LBUTTONDBLCLK));
        EXPECT_EQ("exchange;cursor;delete id=1;", PlatformLog::Take());
        EXPECT_TRUE(d.IsShown());
        EXPECT_FALSE(d.m_bIconShown);

        EXPECT_EQ(1, d.Notify(1, WM_LBUTTONDBLCLK));
        EXPECT_EQ("exchange;cursor;", PlatformLog::Take()) << "a double click while shown does nothing";
    });
}

TEST(TrayDialog, RefusingShellLeavesTheWindowAsItWas) {
    PlatformLog platform;
    TestTrayDialog dialog;
    RunShown(dialog, [](TestTrayDialog& d) {
        PlatformLog::shellAnswer = FALSE;
        d.Minimize();
        EXPECT_TRUE(d.IsShown()) << "a refused add drops the minimize";
        EXPECT_FALSE(::IsIconic(d.m_hWnd));
        EXPECT_FALSE(d.m_bIconShown);

        PlatformLog::shellAnswer = TRUE;
        d.Minimize();
        EXPECT_FALSE(d.IsShown()) << "the next minimize tries again";

        PlatformLog::shellAnswer = FALSE;
        d.Notify(1, WM_LBUTTONDBLCLK);
        EXPECT_FALSE(d.IsShown()) << "a refused delete keeps it hidden";
        EXPECT_TRUE(d.m_bIconShown);

        PlatformLog::shellAnswer = TRUE;
        d.Notify(1, WM_LBUTTONDBLCLK);
        EXPECT_TRUE(d.IsShown());
    });
}

// In the cases below, button-up messages and WM_MBUTTONDOWN run only the exchange, with no cursor
// read. WM_CONTEXTMENU counts as a right press. An id other than 1 answers 0 and does nothing
// after the exchange.
TEST(TrayDialog, CallbackRunsTheExchangeFirstThenTheOperationOfItsMouseMessage) {
    struct Case {
        WPARAM id;
        LPARAM mouse;
        LRESULT result;
        const char* calls;
    } cases[] = {
        {1, WM_MOUSEMOVE, 1, "exchange;cursor;move 31,42;"},
        {1, WM_LBUTTONDOWN, 1, "exchange;cursor;left down 31,42;"},
        {1, WM_LBUTTONUP, 1, "exchange;"},
        {1, WM_LBUTTONDBLCLK, 1, "exchange;cursor;left double 31,42;"},
        {1, WM_RBUTTONDOWN, 1, "exchange;cursor;right down 31,42;"},
        {1, WM_RBUTTONUP, 1, "exchange;"},
        {1, WM_RBUTTONDBLCLK, 1, "exchange;cursor;right double 31,42;"},
        {1, WM_CONTEXTMENU, 1, "exchange;cursor;right down 31,42;"},
        {1, WM_MBUTTONDOWN, 1, "exchange;"},
        {2, WM_LBUTTONDBLCLK, 0, "exchange;"},
        {0, WM_RBUTTONDOWN, 0, "exchange;"},
    };
    PlatformLog platform;
    RecordingTrayDialog dialog;
    RunShown(dialog, [&](TestTrayDialog& d) {
        for (const Case& c : cases) {
            PlatformLog::Take();
            EXPECT_EQ(c.result, d.Notify(c.id, c.mouse)) << "id " << c.id << " mouse " << c.mouse;
            EXPECT_EQ(c.calls, PlatformLog::Take()) << "id " << c.id << " mouse " << c.mouse;
        }
        PlatformLog::cursorAnswer = FALSE;
        d.Notify(1, WM_MOUSEMOVE);
        EXPECT_EQ("exchange;cursor;move 0,0;", PlatformLog::Take()) << "an unreadable cursor gives (0, 0)";
    });
}

TEST(TrayDialog, DefIdMessageIsTakenAsTheIconCallback) {
    PlatformLog platform;
    RecordingTrayDialog dialog;
    RunShown(dialog, [](TestTrayDialog& d) {
        PlatformLog::Take();
        // DM_SETDEFID shares its value with the callback message here. Id 1 answers 1 as a handled
        // icon callback, and the edit's id answers 0. Each call only runs the exchange.
        const LRESULT defaultButton = d.SendMessage(DM_GETDEFID);
        EXPECT_EQ(1, d.SendMessage(DM_SETDEFID, 1, 0));
        EXPECT_EQ(0, d.SendMessage(DM_SETDEFID, IDC_TRAY_EDIT, 0));
        EXPECT_EQ("exchange;exchange;", PlatformLog::Take());
        EXPECT_EQ(defaultButton, d.SendMessage(DM_GETDEFID)) << "the default push button does not change";
    });
}

TEST(TrayDialog, RightPressPopsUpTheFirstSubmenuAtTheCursor) {
    PlatformLog platform;
    TestTrayDialog dialog;
    dialog.SetTrayMenu(IDR_TRAY_MENU);
    RunShown(dialog, [](TestTrayDialog& d) {
        PlatformLog::Take();
        PlatformLog::recordPosts = true;
        d.Notify(1, WM_RBUTTONDOWN);
        // Order matters here: the dialog is brought to the foreground before the popup, and the
        // WM_NULL post comes after TrackPopupMenu returns.
        EXPECT_EQ("exchange;cursor;foreground;popup flags=2 at 31,42;post null;", PlatformLog::Take());
    });
}

TEST(TrayDialog, RightPressWithoutAPopupShowsNothing) {
    // 0 stands for never calling SetTrayMenu at all.
    for (UINT menu : {0u, UINT(IDR_MENU_WITHOUT_POPUP)}) {
        PlatformLog platform;
        TestTrayDialog dialog;
        if (menu != 0)
            dialog.SetTrayMenu(menu);
        RunShown(dialog, [](TestTrayDialog& d) {
            PlatformLog::Take();
            PlatformLog::recordPosts = true;
            EXPECT_EQ(1, d.Notify(1, WM_CONTEXTMENU));
            // Foreground and the WM_NULL post still happen; only the popup itself is skipped.
            EXPECT_EQ("exchange;cursor;foreground;post null;", PlatformLog::Take());
        });
    }
}

// Set again, the menu is replaced and the one held before destroyed; a menu that does not load leaves
// the one held.
TEST(TrayDialog, TrayMenuSetAgainReplacesTheOneHeld) {
    PlatformLog platform;
    TestTrayDialog dialog;
    dialog.SetTrayMenu(IDR_MENU_WITHOUT_POPUP);
    // The handle is kept so IsMenu can show it was destroyed once the menu is replaced.
    const HMENU first = dialog.m_menuTray.m_hMenu;
    ASSERT_TRUE(::IsMenu(first));
    dialog.SetTrayMenu(IDR_TRAY_MENU);
    EXPECT_FALSE(::IsMenu(first)) << "the menu held before is destroyed";
    const HMENU second = dialog.m_menuTray.m_hMenu;
    dialog.SetTrayMenu(IDR_MISSING_MENU);
    EXPECT_EQ(second, dialog.m_menuTray.m_hMenu);
    RunShown(dialog, [](TestTrayDialog& d) {
        PlatformLog::Take();
        d.Notify(1, WM_RBUTTONDOWN);
        // recordPosts stays false in this test, so no "post null" is expected.
        EXPECT_EQ("exchange;cursor;foreground;popup flags=2 at 31,42;", PlatformLog::Take())
            << "the new menu pops up";
    });
}

TEST(TrayDialog, DestroyingTheWindowDeletesTheIconOnlyWhileHidden) {
    // Runs once with the dialog left shown and once hidden behind the icon.
    for (bool hidden : {false, true}) {
        PlatformLog platform;
        {
            TestTrayDialog dialog;
            RunShown(dialog, [hidden](TestTrayDialog& d) {
                if (hidden)
                    d.Minimize();
                PlatformLog::Take();
            });
            // DoModal has returned and the window is gone. A delete is logged only if the icon was
            // still shown at that point.
            EXPECT_EQ(hidden ? "delete id=1;" : "", PlatformLog::Take()) << (hidden ? "hidden" : "shown");
        }
        // The inner scope has ended, so the object itself has been destroyed, and nothing new may
        // be logged.
        EXPECT_EQ("", PlatformLog::Take()) << "destroying the object never calls the shell";
    }
}

} // namespace
