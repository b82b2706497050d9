#pragma once
// Runs DutyPanel's real main dialog from its own templates with the platform calls that matter
// recorded: every PWM call and every registry write in one ordered log, the shell's icon calls, the
// framework's message boxes and the tray popup. The registry itself is the real one of the test prefix.

#include "pwm_sample_dlg.h"
#include "resource.h"
#include "stored_settings.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace dutypanel_test {

// ---- The ordered log of device calls and registry writes -------------------------------------------

using Events = std::vector<std::string>;
Events& Log();

Events Init();                                          // QORPWMInit
Events Call(int port, int enable, int freq, int duty);  // one QORPWM
Events Save(int port, int freqId, int freq, int value); // the four writes of one save, in their order
Events operator+(Events a, const Events& b);
Events Repeat(const Events& events, int times);

// ---- Stand-ins for the shell, the message box and the popup menu ----------------------------------

struct ShellCall {
    DWORD message; // NIM_ADD, NIM_DELETE, ...
    NOTIFYICONDATAA data;
};

struct Fakes {
    std::vector<ShellCall> shellCalls;
    BOOL shellAccepts = TRUE; // what Shell_NotifyIconA answers
    std::vector<std::string> messageBoxes;
    std::vector<HMENU> trackedPopups;
    // Runs inside TrackPopupMenu as the user's choice would; nullptr: the menu is dismissed.
    std::function<void(HMENU popup, HWND owner)> onTrackPopup;
    std::vector<std::pair<int, BOOL>> enabledControls; // EnableWindow on the dialog's controls: id, state
    bool refuseSettingsKey = false;                    // RegOpenKeyExA/RegCreateKeyExA of Software\PWM fail
    std::vector<REGSAM> settingsKeyAccess; // the access asked by every open and creation of Software\PWM
};
Fakes& Fake();

// ---- The dialog under test ---------------------------------------------------------------------------

// C_PWM_SampleDlg as it is, plus a script: each step runs from the dialog's message loop (or from a
// nested one) once the messages the step before posted, and those they posted in turn, are handled.
class DialogUnderTest : public C_PWM_SampleDlg {
public:
    using Step = std::function<void(DialogUnderTest&)>;
    static constexpr int kScriptDone = 0x5D0E;
    static constexpr int kTimedOut = 0x7E57;

    std::vector<Step> steps;
    // Called by a step that waits for something: the same step runs again at the next tick.
    void RepeatStep() { m_repeatStep = true; }

    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
    int DutyPreset() const { return m_nDutyPreset; }
    void SetDutyPreset(int preset) { m_nDutyPreset = preset; }
    HICON ProgramIcon() const { return m_hIcon; }
    HMENU TrayMenu() const { return m_menuTray.m_hMenu; }
    BOOL IconShown() const { return m_bIconShown; }
    const NOTIFYICONDATAA& IconRecord() const { return m_nid; }

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

protected:
    BOOL OnInitDialog() override;

private:
    // A timer message comes only when no posted message waits: the next step runs once things settle.
    static constexpr UINT_PTR kStepTimer = 0x5732;
    static constexpr UINT_PTR kWatchdog = 0x7E57;

    void OnTimer(UINT_PTR id);

    size_t m_nextStep = 0;
    bool m_repeatStep = false;
};

// Every test starts with empty logs and the recording stand-ins in the program's import table.
class DutyPanelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the dialog through its steps and ends it with kScriptDone after the last one; gives what
    // DoModal returned.
    INT_PTR RunDialog(std::vector<DialogUnderTest::Step> steps);

private:
    struct Patches;
    Patches* m_patches = nullptr;
};

// Tests that start from a first run (no settings key) and look at what follows the start-up.
class AfterFirstRunTest : public DutyPanelTest {
protected:
    void SetUp() override;
    // The dialog after its start-up, with the log cleared; then the test's own steps.
    INT_PTR RunAfterStart(std::vector<DialogUnderTest::Step> steps);
};

// ---- What a user's actions send, and what the controls show -------------------------------------------

void IconCallback(DialogUnderTest& dlg, UINT mouseMessage); // the shell's callback for the icon
void ShowFromIcon(DialogUnderTest& dlg);                    // a left double click on the icon
void MenuCommand(DialogUnderTest& dlg, UINT id);            // a command chosen in the tray menu
void Click(DialogUnderTest& dlg, int id);                   // a button, radio or check box click
void Choose(DialogUnderTest& dlg, int listId, int index);   // a list selection by the user
void Type(DialogUnderTest& dlg, const std::string& keys);   // keystrokes into the custom frequency box
void ArrowStep(DialogUnderTest& dlg, WPARAM key);           // an arrow key pressed and released on the slider

std::string Text(DialogUnderTest& dlg, int id);
bool Checked(DialogUnderTest& dlg, int id);
bool Enabled(DialogUnderTest& dlg, int id);
int SliderPos(DialogUnderTest& dlg);
int Selection(DialogUnderTest& dlg, int listId);
std::vector<UINT> CheckedMenuCommands(DialogUnderTest& dlg); // the tray menu's checked duty commands
std::vector<int> CheckedRadios(DialogUnderTest& dlg);        // the presets whose duty radio is checked

inline constexpr int kDutyRadios[] = {IDC_RADIO_DUTY0, IDC_RADIO_DUTY25, IDC_RADIO_DUTY50, IDC_RADIO_DUTY75,
                                      IDC_RADIO_DUTY100};

} // namespace dutypanel_test
