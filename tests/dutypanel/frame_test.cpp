// The main dialog's frame: hidden behind its icon from the start, shown by a double click, hidden
// again by every way of closing, ended only by Enter or Esc on the shown dialog; the about box; the
// duty radio group as the data exchange walks it.

#include "harness.h"

#include "tests/support/draw_icon_recorder.h"

#include "framework/win_app.h"

namespace dutypanel_test {
namespace {

using Step = DialogUnderTest::Step;

// Settings are deleted after the base SetUp, so every Frame test starts as a first run.
class Frame : public DutyPanelTest {
protected:
    void SetUp() override {
        DutyPanelTest::SetUp();
        DeleteSettings();
    }
};

// Counts the shell calls that carry one NIM_ message; for example, how many times the icon was
// added.
int Count(const std::vector<ShellCall>& calls, DWORD message) {
    int count = 0;
    for (const ShellCall& call : calls)
        count += call.message == message;
    return count;
}

// Looks only at this thread's top-level windows for the caption "About DutyPanel". Returns nullptr
// when the box isn't open.
HWND FindAboutBox() {
    struct Search {
        static BOOL CALLBACK Visit(HWND window, LPARAM found) {
            char text[64] = {};
            ::GetWindowTextA(window, text, sizeof text);
            if (std::string(text) != "About DutyPanel")
                return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
    };
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &Search::Visit, reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST_F(Frame, StartsHiddenBehindItsIconAndADoubleClickShowsIt) {
    // kScriptDone is the result when every step ran and the dialog did not end on its own.
    EXPECT_EQ(DialogUnderTest::kScriptDone,
              RunDialog({
                  [](DialogUnderTest& dlg) {
                      EXPECT_FALSE(::IsWindowVisible(dlg.m_hWnd));
                      EXPECT_TRUE(dlg.IconShown());
                      // At start there is exactly one shell call, the icon's add.
                      ASSERT_EQ(1u, Fake().shellCalls.size());
                      const ShellCall& add = Fake().shellCalls[0];
                      EXPECT_EQ(DWORD{NIM_ADD}, add.message);
                      EXPECT_EQ(dlg.m_hWnd, add.data.hWnd);
                      EXPECT_EQ(1u, add.data.uID);
                      EXPECT_EQ(UINT{NIF_MESSAGE | NIF_ICON | NIF_TIP}, add.data.uFlags);
                      EXPECT_EQ(UINT{WM_USER + 1}, add.data.uCallbackMessage);
                      EXPECT_NE(nullptr, add.data.hIcon);
                      EXPECT_STREQ("PWM Controller", add.data.szTip);
                      ShowFromIcon(dlg);
                  },
                  [](DialogUnderTest& dlg) {
                      EXPECT_TRUE(::IsWindowVisible(dlg.m_hWnd));
                      EXPECT_FALSE(dlg.IconShown());
                      // Showing removes the icon: the second shell call is NIM_DELETE.
                      ASSERT_EQ(2u, Fake().shellCalls.size());
                      EXPECT_EQ(DWORD{NIM_DELETE}, Fake().shellCalls[1].message);
                  },
              }));
}

// The close box and the system menu's Close come as SC_CLOSE, Alt+F4 as a system key; all end as WM_CLOSE.
TEST_F(Frame, EveryWayOfClosingOnlyHidesAndTouchesNeitherDeviceNorRegistry) {
    struct Case {
        const char* way;
        std::function<void(DialogUnderTest&)> close;
    } cases[] = {
        {"WM_CLOSE", [](DialogUnderTest& dlg) { dlg.SendMessage(WM_CLOSE); }},
        {"SC_CLOSE", [](DialogUnderTest& dlg) { dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Alt+F4", [](DialogUnderTest& dlg) { dlg.PostMessage(WM_SYSKEYDOWN, VK_F4, KF_ALTDOWN << 16); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Fakes are reset, so each case counts its shell calls from zero.
        Fake() = Fakes{};
        EXPECT_EQ(DialogUnderTest::kScriptDone, RunDialog({
                                                    [](DialogUnderTest& dlg) {
                                                        ShowFromIcon(dlg);
                                                        Log().clear();
                                                    },
                                                    [&](DialogUnderTest& dlg) {
                                                        ASSERT_TRUE(::IsWindowVisible(dlg.m_hWnd));
                                                        c.close(dlg);
                                                    },
                                                    [](DialogUnderTest& dlg) {
                                                        EXPECT_FALSE(::IsWindowVisible(dlg.m_hWnd));
                                                        // Two adds: the one at start and the one re-adding
                                                        // the icon after the close hid the dialog.
                                                        EXPECT_EQ(2, Count(Fake().shellCalls, NIM_ADD));
                                                        // Closing the hidden dialog posts the minimize again,
                                                        // which adds no second icon.
                                                        dlg.SendMessage(WM_CLOSE);
                                                    },
                                                    [](DialogUnderTest& dlg) {
                                                        EXPECT_FALSE(::IsWindowVisible(dlg.m_hWnd));
                                                        EXPECT_EQ(2, Count(Fake().shellCalls, NIM_ADD));
                                                        // Log was cleared after showing, so any device call
                                                        // or save made by the closes would appear here.
                                                        EXPECT_EQ(Events{}, Log());
                                                    },
                                                }));
    }
}

TEST_F(Frame, EnterOrEscOnTheShownDialogEndsItAndLeavesNoIcon) {
    struct Case {
        WPARAM key;
        int control;
        INT_PTR result;
    } cases[] = {
        {VK_RETURN, IDC_EDIT_FREQ, IDOK},       {VK_RETURN, IDC_CHECK_ENABLE, IDOK},
        {VK_RETURN, IDC_RADIO_DUTY50, IDOK},    {VK_ESCAPE, IDC_EDIT_FREQ, IDCANCEL},
        {VK_ESCAPE, IDC_SLIDER_DUTY, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " in control " + std::to_string(c.control));
        Fake() = Fakes{};
        // The result is the dialog's own end code, IDOK for Enter and IDCANCEL for Esc. The second
        // step runs only if the key did not end the dialog.
        EXPECT_EQ(c.result, RunDialog({
                                [&](DialogUnderTest& dlg) {
                                    ShowFromIcon(dlg);
                                    Log().clear();
                                    ::SetFocus(dlg.Item(c.control));
                                    ::PostMessage(dlg.Item(c.control), WM_KEYDOWN, c.key, 1);
                                },
                                [](DialogUnderTest&) { ADD_FAILURE() << "the dialog is still running"; },
                            }));
        // An equal number of adds and deletes means no icon is left behind.
        EXPECT_EQ(Count(Fake().shellCalls, NIM_ADD), Count(Fake().shellCalls, NIM_DELETE));
        EXPECT_EQ(Events{}, Log()) << "nothing is saved or sent on the way out";
    }
}

// Only code can put six characters there; the framework's validation keeps the dialog open. The box
// must be enabled ("Customize") to take the focus back.
TEST_F(Frame, EnterWithMoreThanFiveCharactersInTheFrequencyBoxShowsTheLimitAndStays) {
    EXPECT_EQ(DialogUnderTest::kScriptDone,
              RunDialog({
                  [](DialogUnderTest& dlg) {
                      ShowFromIcon(dlg);
                      // Index 0 enables the frequency box, so it can take the focus back.
                      Choose(dlg, IDC_COMBO_FREQ, 0);
                      ::SetWindowTextA(dlg.Item(IDC_EDIT_FREQ), "123456");
                      Fake().messageBoxes.clear();
                      ::PostMessage(dlg.Item(IDC_EDIT_FREQ), WM_KEYDOWN, VK_RETURN, 1);
                  },
                  [](DialogUnderTest& dlg) {
                      EXPECT_EQ(std::vector<std::string>{"Enter no more than 5 characters."},
                                Fake().messageBoxes);
                      EXPECT_TRUE(::IsWindowVisible(dlg.m_hWnd));
                      EXPECT_EQ(dlg.Item(IDC_EDIT_FREQ), ::GetFocus());
                      DWORD start = 0, end = 0;
                      ::SendMessage(dlg.Item(IDC_EDIT_FREQ), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                    reinterpret_cast<LPARAM>(&end));
                      // The box keeps the focus with all six characters selected, from 0 to 6.
                      EXPECT_EQ(0u, start);
                      EXPECT_EQ(6u, end);
                  },
              }));
}

TEST_F(Frame, SystemMenuEndsWithTheAboutItem) {
    RunDialog({[](DialogUnderTest& dlg) {
        HMENU menu = ::GetSystemMenu(dlg.m_hWnd, FALSE);
        ASSERT_NE(nullptr, menu);
        const int count = ::GetMenuItemCount(menu);
        ASSERT_GE(count, 2);
        // The last two entries are a separator, then the about item.
        EXPECT_EQ(UINT{MF_SEPARATOR}, ::GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR);
        EXPECT_EQ(UINT{IDM_ABOUTBOX}, ::GetMenuItemID(menu, count - 1));
        char text[64] = {};
        ::GetMenuStringA(menu, count - 1, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ("&About DutyPanel...", text);
    }});
}

// Every command whose value masked with 0xFFF0 is 0x0010 opens the about box, owned by the main
// dialog, which stays disabled until the about box is closed in any of its ways.
TEST_F(Frame, AboutBoxOpensForItsCommandsAndClosesAlone) {
    // The mask drops the low four bits: 0x0013 & 0xFFF0 and 0x001F & 0xFFF0 give 0x0010 and open
    // the box. 0x000F gives 0x0000 and 0x0020 gives 0x0020, so neither opens it.
    struct Case {
        UINT command;
        const char* close; // how the about box is closed; nullptr: it must not open
    } cases[] = {
        {0x0010, "Esc"},       {0x0013, "Enter"}, {0x001F, "OK"},
        {0x0010, "close box"}, {0x000F, nullptr}, {0x0020, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.command));
        // A CWinApp exists for each case, and the first step makes the dialog its main window.
        CWinApp app;
        const std::string close = c.close != nullptr ? c.close : "";
        EXPECT_EQ(DialogUnderTest::kScriptDone,
                  RunDialog({
                      [&](DialogUnderTest& dlg) {
                          app.m_pMainWnd = &dlg;
                          ShowFromIcon(dlg);
                          dlg.PostMessage(WM_SYSCOMMAND, c.command, 0);
                      },
                      [&](DialogUnderTest& dlg) {
                          HWND about = FindAboutBox();
                          ASSERT_EQ(c.close != nullptr, about != nullptr);
                          if (about == nullptr)
                              return;
                          if (!::IsWindowVisible(about)) { // shown once its loop first goes idle
                              // Runs this same step again, until the about box has become visible.
                              dlg.RepeatStep();
                              return;
                          }
                          EXPECT_EQ(dlg.m_hWnd, ::GetWindow(about, GW_OWNER));
                          // While the about box is open, its owner stays disabled.
                          EXPECT_FALSE(::IsWindowEnabled(dlg.m_hWnd));
                          if (close == "Esc")
                              ::PostMessage(::GetDlgItem(about, IDOK), WM_KEYDOWN, VK_ESCAPE, 1);
                          else if (close == "Enter")
                              ::PostMessage(::GetDlgItem(about, IDOK), WM_KEYDOWN, VK_RETURN, 1);
                          else if (close == "OK")
                              ::SendMessage(::GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
                          else
                              ::PostMessage(about, WM_CLOSE, 0, 0);
                      },
                      [](DialogUnderTest& dlg) {
                          EXPECT_EQ(nullptr, FindAboutBox());
                          EXPECT_TRUE(::IsWindowEnabled(dlg.m_hWnd));
                          EXPECT_TRUE(::IsWindowVisible(dlg.m_hWnd));
                          // Still only the start add and the show's delete.
                          EXPECT_EQ(2u, Fake().shellCalls.size()) << "the about box shows no icon";
                      },
                  }));
        // Fakes are reset before the next case.
        Fake() = Fakes{};
    }
}

// Only a minimize from elsewhere makes the dialog iconic (its own minimize hides it): it then paints
// the program icon centred in its client area, halves rounded toward zero. Shown normally, it paints
// as any dialog does, without the icon.
TEST_F(Frame, PaintsTheProgramIconCentredOnlyWhileMinimized) {
    DrawIconRecorder drawIcon;
    // The recorder captures DrawIcon calls. The test stops if it cannot be installed.
    ASSERT_TRUE(drawIcon.Installed());
    RunDialog({[](DialogUnderTest& dlg) {
        ShowFromIcon(dlg);
        dlg.SendMessage(WM_PAINT);
        // Shown normally, the dialog draws no icon.
        EXPECT_EQ(0u, DrawIconRecorder::Drawn().size());

        ::ShowWindow(dlg.m_hWnd, SW_MINIMIZE);
        ASSERT_TRUE(::IsIconic(dlg.m_hWnd));
        RECT client;
        ::GetClientRect(dlg.m_hWnd, &client);
        dlg.SendMessage(WM_PAINT);
        ASSERT_EQ(1u, DrawIconRecorder::Drawn().size());
        // Worked example: a 200 by 100 client area and a 32 by 32 icon give x = (200 - 32 + 1) / 2
        // = 84 and y = (100 - 32 + 1) / 2 = 34. A client area only 20 wide gives (20 - 32 + 1) / 2
        // = -5.
        EXPECT_EQ((client.right - client.left - ::GetSystemMetrics(SM_CXICON) + 1) / 2, DrawIconRecorder::Drawn()[0].x);
        EXPECT_EQ((client.bottom - client.top - ::GetSystemMetrics(SM_CYICON) + 1) / 2, DrawIconRecorder::Drawn()[0].y);
        EXPECT_EQ(dlg.ProgramIcon(), DrawIconRecorder::Drawn()[0].icon);
    }});
}

TEST_F(Frame, DragIconIsTheProgramIcon) {
    RunDialog({[](DialogUnderTest& dlg) {
        ASSERT_NE(nullptr, dlg.ProgramIcon());
        // WM_QUERYDRAGICON returns the program icon's handle as its result.
        EXPECT_EQ(reinterpret_cast<LRESULT>(dlg.ProgramIcon()), dlg.SendMessage(WM_QUERYDRAGICON));
    }});
}

// The group that starts at IDC_RADIO_DUTY0 runs to IDC_STATIC_DUTY and holds the slider, which the
// exchange passes over: preset k is the k-th radio, whatever lies between.
TEST_F(Frame, DutyRadioGroupAsTheExchangeWalksIt) {
    RunDialog({[](DialogUnderTest& dlg) {
        struct Load {
            int preset;
            std::vector<int> checked;
        } loads[] = {{-1, {}}, {0, {0}}, {2, {2}}, {4, {4}}, {5, {}}};
        for (const Load& load : loads) {
            dlg.SetDutyPreset(load.preset);
            dlg.UpdateData(FALSE);
            EXPECT_EQ(load.checked, CheckedRadios(dlg)) << "preset " << load.preset;
        }
        // Checking only radio k reads back as preset k, whatever lies between the radios in the
        // group.
        for (int preset = 0; preset < 5; ++preset) {
            for (int k = 0; k < 5; ++k)
                ::SendMessage(dlg.Item(kDutyRadios[k]), BM_SETCHECK,
                              k == preset ? BST_CHECKED : BST_UNCHECKED, 0);
            dlg.UpdateData(TRUE);
            EXPECT_EQ(preset, dlg.DutyPreset());
        }
        ::SendMessage(dlg.Item(IDC_RADIO_DUTY100), BM_SETCHECK, BST_UNCHECKED, 0);
        // With no radio checked, reading back gives -1.
        dlg.UpdateData(TRUE);
        EXPECT_EQ(-1, dlg.DutyPreset());
    }});
}

} // namespace
} // namespace dutypanel_test
