// The port list and the enable box save first and then program the device, without reading the
// controls back; the enable box greys nine controls out; a resume repeats the last device call.
// Every test starts from a first run: port 14 (index 6), enabled, 200 Hz (index 7), duty 50.

#include "harness.h"

#include "pwm_tables.h"

#include <commctrl.h>

namespace dutypanel_test {
namespace {

class PortEnableResume : public AfterFirstRunTest {};

constexpr int kGreyedWithTheOutput[] = {IDC_RADIO_DUTY0,  IDC_RADIO_DUTY25,  IDC_RADIO_DUTY50,
                                        IDC_RADIO_DUTY75, IDC_RADIO_DUTY100, IDC_SLIDER_DUTY,
                                        IDC_STATIC_DUTY,  IDC_COMBO_FREQ,    IDC_COMBO_PORT};

std::vector<std::pair<int, BOOL>> NineSetTo(BOOL enable) {
    std::vector<std::pair<int, BOOL>> calls;
    for (int id : kGreyedWithTheOutput)
        calls.push_back({id, enable});
    return calls;
}

// The result the dialog's own default processing gives the message.
LRESULT DefaultResult(DialogUnderTest& dlg, UINT event) {
    return ::DefDlgProcA(dlg.m_hWnd, WM_POWERBROADCAST, event, 0);
}

// Only the newly chosen port is programmed, and its list index is saved before the call.
TEST_F(PortEnableResume, EveryPortChoiceSavesItsIndexThenProgramsItsNumberOnce) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        for (int index : {0, 1, 2, 3, 4, 5, 7, 6, 6}) {
            SCOPED_TRACE("index " + std::to_string(index));
            Log().clear();
            Choose(dlg, IDC_COMBO_PORT, index);
            EXPECT_EQ(Save(index, 7, 200, 50) + Call(PortTable[index], 1, 200, 50), Log());
            EXPECT_EQ(SettingsOf(index, 7, 200, 50), StoredSettings());
        }
        EXPECT_EQ(5, PortTable[4]) << "\"Port 5\" is index 4";
    }});
}

// Text typed into the port list takes its selection away; the device keeps the port it has, and so does
// the next save, so that the next start drives that port again.
TEST_F(PortEnableResume, TextTypedIntoThePortListKeepsThePortAcrossARestart) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        Choose(dlg, IDC_COMBO_PORT, 4); // Port 5
        HWND typed = ::FindWindowExA(dlg.Item(IDC_COMBO_PORT), nullptr, "Edit", nullptr);
        ASSERT_NE(nullptr, typed);
        ::SendMessage(typed, EM_SETSEL, 0, -1);
        ::SendMessage(typed, WM_CHAR, 'x', 1);
        ASSERT_EQ("x", Text(dlg, IDC_COMBO_PORT));
        ASSERT_EQ(-1, Selection(dlg, IDC_COMBO_PORT));
        Log().clear();

        MenuCommand(dlg, ID_DUTY_75);
        EXPECT_EQ(Call(5, 1, 200, 75) + Save(4, 7, 200, 75), Log());
    }});

    Log().clear();
    RunDialog({[](DialogUnderTest& dlg) { EXPECT_EQ("Port 5", Text(dlg, IDC_COMBO_PORT)); }});
    const Events save = Save(4, 7, 200, 75);
    const Events call = Call(5, 1, 200, 75);
    EXPECT_EQ(Init() + save + call + call + save + call + call + save, Log());
}

// The box toggles itself: unticking greys out the nine in order, leaves the custom box and the check
// box alone, saves and sends enable 0; ticking it again restores them and sends enable 1.
TEST_F(PortEnableResume, EnableBoxGreysOutTheNineInOrderThenSavesAndPrograms) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        ShowFromIcon(dlg);
        Choose(dlg, IDC_COMBO_FREQ, 1); // 20 KHz
        Log().clear();
        Fake().enabledControls.clear();

        Click(dlg, IDC_CHECK_ENABLE);
        EXPECT_FALSE(Checked(dlg, IDC_CHECK_ENABLE));
        EXPECT_EQ(NineSetTo(FALSE), Fake().enabledControls);
        for (int id : kGreyedWithTheOutput)
            EXPECT_FALSE(Enabled(dlg, id)) << "control " << id;
        EXPECT_FALSE(Enabled(dlg, IDC_EDIT_FREQ));
        EXPECT_TRUE(Enabled(dlg, IDC_CHECK_ENABLE));
        EXPECT_EQ(Save(6, 1, 20000, 50) + Call(14, 0, 20000, 50), Log());

        Log().clear();
        Fake().enabledControls.clear();
        Click(dlg, IDC_CHECK_ENABLE);
        EXPECT_TRUE(Checked(dlg, IDC_CHECK_ENABLE));
        EXPECT_EQ(NineSetTo(TRUE), Fake().enabledControls);
        EXPECT_FALSE(Enabled(dlg, IDC_EDIT_FREQ));
        EXPECT_EQ(Save(6, 1, 20000, 50) + Call(14, 1, 20000, 50), Log());
    }});
}

// While the output is off, the tray menu, the custom box and a resume still program the device, with
// enable 0; the greyed radios, slider and text follow the menu.
TEST_F(PortEnableResume, WhileDisabledMenuBoxAndResumeStillProgramWithEnableZero) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        Choose(dlg, IDC_COMBO_FREQ, 0); // Customize
        Click(dlg, IDC_CHECK_ENABLE);
        EXPECT_TRUE(Enabled(dlg, IDC_EDIT_FREQ)) << "the custom box is not the enable box's";
        Log().clear();

        MenuCommand(dlg, ID_DUTY_75);
        EXPECT_EQ(std::vector<int>{3}, CheckedRadios(dlg));
        EXPECT_EQ(75, SliderPos(dlg));
        EXPECT_EQ("75%", Text(dlg, IDC_STATIC_DUTY));
        EXPECT_EQ(std::vector<UINT>{ID_DUTY_75}, CheckedMenuCommands(dlg));
        EXPECT_EQ(Call(14, 0, 200, 75) + Save(6, 0, 200, 75), Log());

        Log().clear();
        ::SendMessage(dlg.Item(IDC_EDIT_FREQ), EM_SETSEL, 3, 3);
        Type(dlg, "\b");
        EXPECT_EQ("20", Text(dlg, IDC_EDIT_FREQ));
        EXPECT_EQ(Save(6, 0, 20, 75) + Call(14, 0, 20, 75), Log());

        Log().clear();
        dlg.SendMessage(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
        EXPECT_EQ(Call(14, 0, 20, 75), Log());
    }});
}

// A resume sends the last call again, shown or hidden, and touches nothing else; no other power event
// calls the device. Every event gets the default processing's result.
TEST_F(PortEnableResume, OnlyAnAutomaticResumeRepeatsTheLastCall) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        Choose(dlg, IDC_COMBO_PORT, 5); // Port 7
        Choose(dlg, IDC_COMBO_FREQ, 5); // 1 KHz
        MenuCommand(dlg, ID_DUTY_25);
        const std::map<std::string, int> stored = StoredSettings();
        struct Case {
            UINT event;
            bool shown;
            Events expected;
        } cases[] = {
            {PBT_APMRESUMEAUTOMATIC, false, Call(7, 1, 1000, 25)},
            {PBT_APMRESUMEAUTOMATIC, true, Call(7, 1, 1000, 25)},
            {PBT_APMSUSPEND, true, {}},
            {PBT_APMRESUMESUSPEND, true, {}},
            {PBT_APMPOWERSTATUSCHANGE, false, {}},
            {0x1234, false, {}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE("event " + std::to_string(c.event) + (c.shown ? ", shown" : ", hidden"));
            if (c.shown != (::IsWindowVisible(dlg.m_hWnd) != FALSE)) {
                if (c.shown)
                    ShowFromIcon(dlg);
                else
                    dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
            }
            Log().clear();
            const std::string text = Text(dlg, IDC_STATIC_DUTY);
            EXPECT_EQ(DefaultResult(dlg, c.event), dlg.SendMessage(WM_POWERBROADCAST, c.event, 0));
            EXPECT_EQ(c.expected, Log());
            EXPECT_EQ(text, Text(dlg, IDC_STATIC_DUTY));
            EXPECT_EQ(c.shown, ::IsWindowVisible(dlg.m_hWnd) != FALSE);
        }
        EXPECT_EQ(stored, StoredSettings());
    }});
}

// Neither control reads the controls back, so neither shows the framework's validation message.
TEST_F(PortEnableResume, NoValidationMessageFromTheControlsHandlers) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        ::SetWindowTextA(dlg.Item(IDC_EDIT_FREQ), "123456");
        Fake().messageBoxes.clear();
        Choose(dlg, IDC_COMBO_PORT, 2);
        Click(dlg, IDC_CHECK_ENABLE);
        EXPECT_EQ(std::vector<std::string>{}, Fake().messageBoxes);
        EXPECT_EQ("123456", Text(dlg, IDC_EDIT_FREQ));
    }});
}

TEST_F(PortEnableResume, WithoutTheSettingsKeyBothControlsStillProgram) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        DeleteSettings();
        Choose(dlg, IDC_COMBO_PORT, 0);
        Click(dlg, IDC_CHECK_ENABLE);
        EXPECT_EQ(Call(0, 1, 200, 50) + Call(0, 0, 200, 50), Log());
    }});
    EXPECT_FALSE(SettingsKeyExists());
}

} // namespace
} // namespace dutypanel_test
