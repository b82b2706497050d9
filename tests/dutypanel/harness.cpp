#include "harness.h"
#include "stored_settings.h"

#include "../support/import_patch.h"

#include <commctrl.h>

#include <cstring>
#include <memory>

namespace dutypanel_test {

namespace {

// IsSettingsKey compares against this without regard to case, and only under HKEY_CURRENT_USER.
constexpr const char* kSettingsKey = "Software\\PWM";

// The functions the stand-ins forward to.
struct Originals {
    decltype(&::RegSetValueExA) regSetValueEx = nullptr;
    decltype(&::RegOpenKeyExA) regOpenKeyEx = nullptr;
    decltype(&::RegCreateKeyExA) regCreateKeyEx = nullptr;
    decltype(&::EnableWindow) enableWindow = nullptr;
} g_original;

// A null subKey never matches, so an open by handle alone is not guarded.
bool IsSettingsKey(HKEY parent, LPCSTR subKey) {
    return parent == HKEY_CURRENT_USER && subKey != nullptr && ::_stricmp(subKey, kSettingsKey) == 0;
}

LONG WINAPI RecordingRegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data,
                                    DWORD size) {
    // A null value name still yields an entry, logged as "=" followed by the value.
    std::string entry = std::string(name != nullptr ? name : "") + "=";
    // Only a four-byte REG_DWORD becomes a number, e.g. 200 written as "Freq" logs "Freq=200", the
    // same string Save builds; any other value logs its type and size.
    if (type == REG_DWORD && size == sizeof(DWORD) && data != nullptr) {
        int value = 0;
        // The bytes are copied rather than cast, so the alignment of data does not matter.
        std::memcpy(&value, data, sizeof value);
        entry += std::to_string(value);
    } else {
        entry += "<type " + std::to_string(type) + ", " + std::to_string(size) + " bytes>";
    }
    // The entry is logged before the real write, so it appears even if the write fails.
    Log().push_back(entry);
    return g_original.regSetValueEx(key, name, reserved, type, data, size);
}

LONG WINAPI GuardedRegOpenKeyExA(HKEY parent, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    // The requested access is recorded on every attempt, refused or not; a refused attempt never
    // reaches the real registry.
    if (IsSettingsKey(parent, subKey)) {
        Fake().settingsKeyAccess.push_back(access);
        if (Fake().refuseSettingsKey)
            return ERROR_ACCESS_DENIED;
    }
    return g_original.regOpenKeyEx(parent, subKey, options, access, result);
}

LONG WINAPI GuardedRegCreateKeyExA(HKEY parent, LPCSTR subKey, DWORD reserved, LPSTR className, DWORD options,
                                   REGSAM access, const LPSECURITY_ATTRIBUTES security, PHKEY result,
                                   LPDWORD disposition) {
    if (IsSettingsKey(parent, subKey)) {
        Fake().settingsKeyAccess.push_back(access);
        if (Fake().refuseSettingsKey)
            return ERROR_ACCESS_DENIED;
    }
    return g_original.regCreateKeyEx(parent, subKey, reserved, className, options, access, security, result,
                                     disposition);
}

BOOL WINAPI FakeShellNotifyIconA(DWORD message, PNOTIFYICONDATAA data) {
    // The whole record is copied, so data must not be null.
    Fake().shellCalls.push_back({message, *data});
    return Fake().shellAccepts;
}

int WINAPI FakeMessageBoxA(HWND, LPCSTR text, LPCSTR, UINT) {
    Fake().messageBoxes.push_back(text != nullptr ? text : "");
    // Answering IDOK lets the program carry on as if the user dismissed the box; the text is kept
    // for the test.
    return IDOK;
}

BOOL WINAPI FakeTrackPopupMenu(HMENU popup, UINT, int, int, int, HWND owner, const RECT*) {
    Fake().trackedPopups.push_back(popup);
    // The callback runs before TrackPopupMenu returns, so a command it sends is handled inside the
    // program's call, as a real menu choice would be.
    if (Fake().onTrackPopup)
        Fake().onTrackPopup(popup, owner);
    return TRUE;
}

BOOL WINAPI RecordingEnableWindow(HWND window, BOOL enable) {
    // Top-level windows, such as the dialog itself, are passed through without being recorded.
    if (::GetWindowLongPtr(window, GWL_STYLE) & WS_CHILD)
        Fake().enabledControls.push_back({::GetDlgCtrlID(window), enable});
    return g_original.enableWindow(window, enable);
}

template <class Function> void* Address(Function* function) {
    return reinterpret_cast<void*>(function);
}

} // namespace

// ---- Log --------------------------------------------------------------------------------------------------

Events& Log() {
    static Events events;
    return events;
}

Events Init() {
    return {"QORPWMInit"};
}

Events Call(int port, int enable, int freq, int duty) {
    return {"QORPWM(" + std::to_string(port) + ", " + std::to_string(enable) + ", " + std::to_string(freq) +
            ", " + std::to_string(duty) + ")"};
}

Events Save(int port, int freqId, int freq, int value) {
    return {"Port=" + std::to_string(port), "FreqID=" + std::to_string(freqId),
            "Freq=" + std::to_string(freq), "Value=" + std::to_string(value)};
}

// a is taken by value and extended, e.g. Save(...) + Call(...) gives five entries in that order.
Events operator+(Events a, const Events& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A count of zero or less gives an empty list.
Events Repeat(const Events& events, int times) {
    Events all;
    for (int i = 0; i < times; ++i)
        all = all + events;
    return all;
}

Fakes& Fake() {
    static Fakes fakes;
    return fakes;
}

// ---- Dialog under test ------------------------------------------------------------------------------------

const MessageMap* DialogUnderTest::GetThisMessageMap() {
    static const MessageMapEntry entries[] = {
        msg::Timer<&DialogUnderTest::OnTimer>(),
    };
    // Chaining to the base map keeps every handler of C_PWM_SampleDlg and adds only the timer.
    static const MessageMap map(C_PWM_SampleDlg::GetThisMessageMap(), entries);
    return &map;
}

BOOL DialogUnderTest::OnInitDialog() {
    const BOOL result = C_PWM_SampleDlg::OnInitDialog();
    // If the script stalls, the dialog ends itself after ten seconds with kTimedOut.
    SetTimer(kWatchdog, 10000, nullptr);
    SetTimer(kStepTimer, USER_TIMER_MINIMUM, nullptr);
    return result;
}

void DialogUnderTest::OnTimer(UINT_PTR id) {
    if (id == kWatchdog) {
        EndDialog(kTimedOut);
        return;
    }
    if (id != kStepTimer)
        return;
    // The step timer is killed before the step runs, so a step that pumps messages cannot start
    // another step before it returns.
    KillTimer(kStepTimer);
    // With no steps left, or none at all, the dialog ends with kScriptDone at this tick.
    if (m_nextStep == steps.size()) {
        EndDialog(kScriptDone);
        return;
    }
    m_repeatStep = false;
    // RepeatStep inside the step keeps m_nextStep where it is, so the same step runs at the next
    // tick.
    steps[m_nextStep](*this);
    if (!m_repeatStep)
        ++m_nextStep;
    // The timer is re-armed only while the window still exists.
    if (m_hWnd != nullptr)
        SetTimer(kStepTimer, USER_TIMER_MINIMUM, nullptr);
}

// ---- Fixture ----------------------------------------------------------------------------------------------

struct DutyPanelTest::Patches {
    ImportPatch shell{nullptr, "SHELL32.dll", "Shell_NotifyIconA", Address(&FakeShellNotifyIconA)};
    ImportPatch messageBox{nullptr, "USER32.dll", "MessageBoxA", Address(&FakeMessageBoxA)};
    ImportPatch trackPopup{nullptr, "USER32.dll", "TrackPopupMenu", Address(&FakeTrackPopupMenu)};
    ImportPatch enableWindow{nullptr, "USER32.dll", "EnableWindow", Address(&RecordingEnableWindow)};
    // Present once the program's code uses them; a test that needs one fails without it.
    ImportPatch regSetValue{nullptr, "ADVAPI32.dll", "RegSetValueExA", Address(&RecordingRegSetValueExA)};
    ImportPatch regOpenKey{nullptr, "ADVAPI32.dll", "RegOpenKeyExA", Address(&GuardedRegOpenKeyExA)};
    ImportPatch regCreateKey{nullptr, "ADVAPI32.dll", "RegCreateKeyExA", Address(&GuardedRegCreateKeyExA)};
};

void DutyPanelTest::SetUp() {
    Log().clear();
    // Resetting Fakes and the log keeps one test's records out of the next.
    Fake() = Fakes{};
    m_patches = new Patches;
    g_original.regSetValueEx =
        reinterpret_cast<decltype(&::RegSetValueExA)>(m_patches->regSetValue.Original());
    g_original.regOpenKeyEx = reinterpret_cast<decltype(&::RegOpenKeyExA)>(m_patches->regOpenKey.Original());
    g_original.regCreateKeyEx =
        reinterpret_cast<decltype(&::RegCreateKeyExA)>(m_patches->regCreateKey.Original());
    g_original.enableWindow = reinterpret_cast<decltype(&::EnableWindow)>(m_patches->enableWindow.Original());
    // Without these a test would reach the real shell, or block in a message box or a menu.
    ASSERT_TRUE(m_patches->shell.Installed());
    ASSERT_TRUE(m_patches->messageBox.Installed());
    ASSERT_TRUE(m_patches->trackPopup.Installed());
    ASSERT_TRUE(m_patches->enableWindow.Installed());
}

void DutyPanelTest::TearDown() {
    // The patches are held from SetUp until this delete.
    delete m_patches;
    m_patches = nullptr;
}

INT_PTR DutyPanelTest::RunDialog(std::vector<DialogUnderTest::Step> steps) {
    DialogUnderTest dlg;
    dlg.steps = std::move(steps);
    // Gives kScriptDone, kTimedOut, or whatever the dialog itself ended with.
    return dlg.DoModal();
}

// ---- User actions and control state -----------------------------------------------------------------------

void IconCallback(DialogUnderTest& dlg, UINT mouseMessage) {
    dlg.SendMessage(WM_ICONNOTIFY, 1, mouseMessage);
}

void ShowFromIcon(DialogUnderTest& dlg) {
    IconCallback(dlg, WM_LBUTTONDBLCLK);
}

void MenuCommand(DialogUnderTest& dlg, UINT id) {
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void Click(DialogUnderTest& dlg, int id) {
    ::SendMessage(dlg.Item(id), BM_CLICK, 0, 0);
}

void Choose(DialogUnderTest& dlg, int listId, int index) {
    HWND list = dlg.Item(listId);
    ::SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

void Type(DialogUnderTest& dlg, const std::string& keys) {
    for (char key : keys)
        ::SendMessage(dlg.Item(IDC_EDIT_FREQ), WM_CHAR, static_cast<unsigned char>(key), 1);
}

void ArrowStep(DialogUnderTest& dlg, WPARAM key) {
    HWND slider = dlg.Item(IDC_SLIDER_DUTY);
    ::SendMessage(slider, WM_KEYDOWN, key, 1);
    ::SendMessage(slider, WM_KEYUP, key, 0xC0000001);
}

std::string Text(DialogUnderTest& dlg, int id) {
    // Text longer than 255 characters comes back cut short.
    char text[256] = {};
    ::GetWindowTextA(dlg.Item(id), text, sizeof text);
    return text;
}

bool Checked(DialogUnderTest& dlg, int id) {
    return ::SendMessage(dlg.Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Enabled(DialogUnderTest& dlg, int id) {
    return ::IsWindowEnabled(dlg.Item(id)) != FALSE;
}

int SliderPos(DialogUnderTest& dlg) {
    return static_cast<int>(::SendMessage(dlg.Item(IDC_SLIDER_DUTY), TBM_GETPOS, 0, 0));
}

int Selection(DialogUnderTest& dlg, int listId) {
    return static_cast<int>(::SendMessage(dlg.Item(listId), CB_GETCURSEL, 0, 0));
}

std::vector<UINT> CheckedMenuCommands(DialogUnderTest& dlg) {
    std::vector<UINT> checked;
    // Every id from ID_DUTY_0 through ID_DUTY_100 is checked in the tray menu, in ascending order.
    for (UINT id = ID_DUTY_0; id <= ID_DUTY_100; ++id)
        if (::GetMenuState(dlg.TrayMenu(), id, MF_BYCOMMAND) & MF_CHECKED)
            checked.push_back(id);
    return checked;
}

std::vector<int> CheckedRadios(DialogUnderTest& dlg) {
    std::vector<int> checked;
    for (int preset = 0; preset < 5; ++preset)
        if (Checked(dlg, kDutyRadios[preset]))
            checked.push_back(preset);
    return checked;
}

void AfterFirstRunTest::SetUp() {
    DutyPanelTest::SetUp();
    // Removing the settings key makes every start a first run.
    DeleteSettings();
}

INT_PTR AfterFirstRunTest::RunAfterStart(std::vector<DialogUnderTest::Step> steps) {
    // The prepended step clears the log at the first tick, so the test's own steps see nothing of
    // the start-up.
    steps.insert(steps.begin(), [](DialogUnderTest&) { Log().clear(); });
    return RunDialog(std::move(steps));
}

} // namespace dutypanel_test
