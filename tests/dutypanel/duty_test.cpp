// The duty cycle: the tray menu's commands, the preset radios and the slider program the device and
// then save the four settings; the check marks follow the preset. Every test starts from a first run:
// port 14 (index 6), enabled, 200 Hz (index 7), duty 50 on the 50 % preset.

#include "harness.h"

#include <commctrl.h>

namespace dutypanel_test {
namespace {

class Duty : public AfterFirstRunTest {};

// One apply of duty d at the first run's settings: the device first, then the save.
Events Applied(int duty) {
    return Call(14, 1, 200, duty) + Save(6, 7, 200, duty);
}

void SetSlider(DialogUnderTest& dlg, int position) {
    ::SendMessage(dlg.Item(IDC_SLIDER_DUTY), TBM_SETPOS, TRUE, position);
}

void ExpectPresetShown(DialogUnderTest& dlg, int preset) {
    EXPECT_EQ(preset, dlg.DutyPreset());
    EXPECT_EQ(std::vector<int>{preset}, CheckedRadios(dlg));
    EXPECT_EQ(std::vector<UINT>{static_cast<UINT>(ID_DUTY_0 + preset)}, CheckedMenuCommands(dlg));
}

TEST_F(Duty, MenuCommandWhileHiddenMovesRadioMarkTextAndSliderThenProgramsAndSaves) {
    EXPECT_EQ(DialogUnderTest::kScriptDone, RunAfterStart({[](DialogUnderTest& dlg) {
                  for (int preset : {3, 0, 4, 1, 2}) {
                      SCOPED_TRACE("preset " + std::to_string(preset));
                      const int duty = 25 * preset;
                      Log().clear();
                      MenuCommand(dlg, ID_DUTY_0 + preset);
                      EXPECT_FALSE(::IsWindowVisible(dlg.m_hWnd));
                      ExpectPresetShown(dlg, preset);
                      EXPECT_EQ(std::to_string(duty) + "%", Text(dlg, IDC_STATIC_DUTY));
                      EXPECT_EQ(duty, SliderPos(dlg));
                      EXPECT_EQ(Applied(duty), Log());
                      EXPECT_EQ(SettingsOf(6, 7, 200, duty), StoredSettings());
                  }
              }}));
}

// The operator right-clicks the icon and picks "Duty Cycle 75%" from the popup of menu 130.
TEST_F(Duty, PopupOfTheIconDeliversItsCommandToTheDialog) {
    Fake().onTrackPopup = [](HMENU popup, HWND owner) {
        ::SendMessage(owner, WM_COMMAND, ::GetMenuItemID(popup, 3), 0);
    };
    RunAfterStart({[](DialogUnderTest& dlg) {
        IconCallback(dlg, WM_RBUTTONDOWN);
        ASSERT_EQ(1u, Fake().trackedPopups.size());
        EXPECT_EQ(::GetSubMenu(dlg.TrayMenu(), 0), Fake().trackedPopups[0]);
        ExpectPresetShown(dlg, 3);
        EXPECT_EQ(Applied(75), Log());
    }});
}

TEST_F(Duty, RadioClickAppliesItsPresetAndTheCheckedRadioAppliesItAgain) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        ShowFromIcon(dlg);
        Click(dlg, IDC_RADIO_DUTY25);
        ExpectPresetShown(dlg, 1);
        EXPECT_EQ("25%", Text(dlg, IDC_STATIC_DUTY));
        EXPECT_EQ(25, SliderPos(dlg));
        EXPECT_EQ(Applied(25), Log());

        Click(dlg, IDC_RADIO_DUTY25);
        EXPECT_EQ(Applied(25) + Applied(25), Log());
    }});
}

// An arrow key brings the line step and, when released, TB_ENDTRACK: each applies the position.
TEST_F(Duty, ArrowStepOffAPresetAppliesTwiceAndLeavesRadioAndMark) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        SetSlider(dlg, 40);
        ArrowStep(dlg, VK_RIGHT);
        EXPECT_EQ(41, SliderPos(dlg));
        EXPECT_EQ("41%", Text(dlg, IDC_STATIC_DUTY));
        EXPECT_EQ(Applied(41) + Applied(41), Log());
        ExpectPresetShown(dlg, 2);
        EXPECT_EQ(SettingsOf(6, 7, 200, 41), StoredSettings());
    }});
}

// Landing on a preset applies the position, then the preset's radio path applies it again.
TEST_F(Duty, ArrowStepOntoAPresetMovesRadioAndMarkAndAppliesFourTimes) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        MenuCommand(dlg, ID_DUTY_25);
        SetSlider(dlg, 49);
        Log().clear();
        ArrowStep(dlg, VK_RIGHT);
        EXPECT_EQ(Repeat(Applied(50), 4), Log());
        ExpectPresetShown(dlg, 2);
        EXPECT_EQ("50%", Text(dlg, IDC_STATIC_DUTY));
    }});
}

// Neither the code nor the position argument counts: every message applies the slider's position.
TEST_F(Duty, EveryScrollCodeOfTheSliderAppliesItsPosition) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        const UINT codes[] = {TB_LINEUP,        TB_LINEDOWN, TB_PAGEUP, TB_PAGEDOWN, TB_THUMBTRACK,
                              TB_THUMBPOSITION, TB_TOP,      TB_BOTTOM, TB_ENDTRACK};
        int position = 60;
        for (UINT code : codes) {
            SCOPED_TRACE("code " + std::to_string(code));
            SetSlider(dlg, ++position);
            Log().clear();
            dlg.SendMessage(WM_HSCROLL, MAKEWPARAM(code, 99),
                            reinterpret_cast<LPARAM>(dlg.Item(IDC_SLIDER_DUTY)));
            EXPECT_EQ(Applied(position), Log());
            EXPECT_EQ(std::to_string(position) + "%", Text(dlg, IDC_STATIC_DUTY));
        }
        ExpectPresetShown(dlg, 2);
    }});
}

// An unselected port list keeps the last port, for the device and for the save; an unselected
// frequency list saves its index as -1 (its frequency is saved beside it).
TEST_F(Duty, ListsWithoutSelectionKeepTheLastPortAndSaveNoFrequencyIndex) {
    struct Case {
        int list;
        Events expected;
        std::map<std::string, int> stored;
    } cases[] = {
        {IDC_COMBO_PORT, Call(14, 1, 200, 75) + Save(6, 7, 200, 75), SettingsOf(6, 7, 200, 75)},
        {IDC_COMBO_FREQ, Call(14, 1, 200, 75) + Save(6, -1, 200, 75), SettingsOf(6, -1, 200, 75)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("list " + std::to_string(c.list));
        DeleteSettings();
        RunAfterStart({[&](DialogUnderTest& dlg) {
            ::SendMessage(dlg.Item(c.list), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            MenuCommand(dlg, ID_DUTY_75);
            EXPECT_EQ(c.expected, Log());
        }});
        EXPECT_EQ(c.stored, StoredSettings());
    }
}

// The key gone, or refusing to open: the device still gets every change, nothing is written, and a
// save never creates the key.
TEST_F(Duty, WithoutTheSettingsKeyEveryChangeStillReachesTheDevice) {
    for (bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "key deleted" : "key refused");
        DeleteSettings();
        RunAfterStart({[&](DialogUnderTest& dlg) {
            if (deleted)
                DeleteSettings();
            else
                Fake().refuseSettingsKey = true;
            MenuCommand(dlg, ID_DUTY_0);
            Click(dlg, IDC_RADIO_DUTY100);
            SetSlider(dlg, 30);
            ArrowStep(dlg, VK_LEFT);
            EXPECT_EQ(Call(14, 1, 200, 0) + Call(14, 1, 200, 100) + Call(14, 1, 200, 29) +
                          Call(14, 1, 200, 29),
                      Log());
            ExpectPresetShown(dlg, 4);
        }});
        EXPECT_EQ(!deleted, SettingsKeyExists());
        if (!deleted) {
            EXPECT_EQ(SettingsOf(6, 7, 200, 50), StoredSettings()) << "the first run's save stays";
        }
    }
}

// None of these comes from the duty slider or a checked radio: they apply nothing, and all but the
// duty text's click read the controls back first.
TEST_F(Duty, MessagesThatApplyNothing) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        HWND otherBar = ::CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_HORZ, 0, 0, 50, 10, dlg.m_hWnd,
                                          nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, otherBar);
        HWND radio50 = dlg.Item(IDC_RADIO_DUTY50);
        struct Case {
            const char* what;
            bool readsBack;
            std::function<void()> send;
        } cases[] = {
            {"WM_HSCROLL of the window's own bar", true,
             [&] { dlg.SendMessage(WM_HSCROLL, SB_LINERIGHT, 0); }},
            {"WM_HSCROLL of another bar", true,
             [&] { dlg.SendMessage(WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(otherBar)); }},
            {"BN_CLICKED with no radio checked", true,
             [&] {
                 dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RADIO_DUTY50, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(radio50));
             }},
            {"STN_CLICKED of the duty text", false,
             [&] {
                 dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STATIC_DUTY, STN_CLICKED),
                                 reinterpret_cast<LPARAM>(dlg.Item(IDC_STATIC_DUTY)));
             }},
        };
        ::SendMessage(radio50, BM_SETCHECK, BST_UNCHECKED, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            dlg.SetDutyPreset(2);
            c.send();
            EXPECT_EQ(c.readsBack ? -1 : 2, dlg.DutyPreset());
            EXPECT_EQ(Events{}, Log());
            EXPECT_EQ("50%", Text(dlg, IDC_STATIC_DUTY));
            EXPECT_EQ(50, SliderPos(dlg));
            EXPECT_EQ(std::vector<UINT>{ID_DUTY_50}, CheckedMenuCommands(dlg));
        }
    }});
}

TEST_F(Duty, SliderDrawsItselfAtEveryStage) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        for (DWORD stage : {CDDS_PREPAINT, CDDS_ITEMPREPAINT, CDDS_POSTPAINT, CDDS_ITEMPOSTPAINT}) {
            NMCUSTOMDRAW draw = {};
            draw.hdr.hwndFrom = dlg.Item(IDC_SLIDER_DUTY);
            draw.hdr.idFrom = IDC_SLIDER_DUTY;
            draw.hdr.code = NM_CUSTOMDRAW;
            draw.dwDrawStage = stage;
            EXPECT_EQ(CDRF_DODEFAULT,
                      dlg.SendMessage(WM_NOTIFY, IDC_SLIDER_DUTY, reinterpret_cast<LPARAM>(&draw)))
                << "stage " << stage;
        }
        EXPECT_EQ(Events{}, Log());
    }});
}

} // namespace
} // namespace dutypanel_test
