// The real DutyPanel.exe beside this program (or the one in TAVU_PROGRAM_DIR), on the simulated board:
// started as a user starts it, driven by the messages the shell and the keyboard would post, watched through
// the board's trace, the registry and its window.

#include "stored_settings.h"
#include "../support/program_files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dutypanel_test {
namespace {

// Message the icon sends to the window. ShowByDoubleClick posts it with the mouse message as
// lParam.
constexpr UINT kIconCallback = WM_USER + 1;
// Command ids of the tray menu's "Duty Cycle 25%" and "Duty Cycle 75%" items, posted as WM_COMMAND
// below.
constexpr UINT kDuty25Command = 32779;
constexpr UINT kDuty75Command = 32781;
// Upper bound for every wait in this file.
const DWORD kPatience = Patience(15000); // ms

// The trace file sits in ProgramFolder and is deleted before each start, so line counts cover only
// the current run.
std::string TracePath() {
    return ProgramFolder() + "dutypanel_end_to_end_trace.txt";
}

// Rereads the whole file on each call. A missing file gives no lines, which the waits treat as not
// yet settled.
std::vector<std::string> TraceLines() {
    std::ifstream file(TracePath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// Expands (line, count) pairs; for example, {{"a", 1}, {"b", 3}} gives a, b, b, b. This matches
// repeated identical device calls.
std::vector<std::string> Lines(std::initializer_list<std::pair<const char*, int>> repeated) {
    std::vector<std::string> lines;
    for (const auto& [line, times] : repeated)
        lines.insert(lines.end(), times, line);
    return lines;
}

// DutyPanel.exe with the board's trace going to TracePath(); ended at the latest when the test ends.
class DutyPanelProcess {
public:
    // The variable is set in this process, and CreateProcessA with a null environment passes this
    // process's environment to the child, which then writes to TracePath().
    DutyPanelProcess() {
        ::DeleteFileA(TracePath().c_str());
        ::SetEnvironmentVariableA("TAVU_SIMBOARD_TRACE", TracePath().c_str());
        const std::string exe = ProgramsFolder() + "DutyPanel.exe";
        std::string commandLine = "\"" + exe + "\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        // On failure m_process is zeroed, so Started reports false and the destructor returns at
        // once.
        if (!::CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &m_process))
            m_process = {};
    }
    ~DutyPanelProcess() {
        if (m_process.hProcess == nullptr)
            return;
        if (Running()) {
            ::TerminateProcess(m_process.hProcess, 1);
            ::WaitForSingleObject(m_process.hProcess, 5000);
        }
        ::CloseHandle(m_process.hThread);
        ::CloseHandle(m_process.hProcess);
    }
    DutyPanelProcess(const DutyPanelProcess&) = delete;
    DutyPanelProcess& operator=(const DutyPanelProcess&) = delete;

    bool Started() const { return m_process.hProcess != nullptr; }
    // A zero timeout only polls; WAIT_TIMEOUT means the process has not ended yet.
    bool Running() const { return ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT; }
    bool WaitForExit(DWORD timeoutMs = kPatience) const {
        return ::WaitForSingleObject(m_process.hProcess, timeoutMs) == WAIT_OBJECT_0;
    }

    // The main dialog: the process's top-level dialog window captioned "DutyPanel".
    HWND Window() const {
        struct Search {
            DWORD processId;
            HWND found;
            // Skips every window until it finds one of this process captioned DutyPanel with the
            // dialog class #32770. Returning FALSE stops EnumWindows at the first match. Longer
            // captions are cut to 31 characters, which still fails the comparison.
            static BOOL CALLBACK Visit(HWND window, LPARAM param) {
                auto* search = reinterpret_cast<Search*>(param);
                DWORD processId = 0;
                ::GetWindowThreadProcessId(window, &processId);
                char caption[32] = {};
                char className[32] = {};
                ::GetWindowTextA(window, caption, sizeof caption);
                ::GetClassNameA(window, className, sizeof className);
                if (processId != search->processId || std::string(caption) != "DutyPanel" ||
                    std::string(className) != "#32770")
                    return TRUE;
                search->found = window;
                return FALSE;
            }
        } search{m_process.dwProcessId, nullptr};
        ::EnumWindows(&Search::Visit, reinterpret_cast<LPARAM>(&search));
        // nullptr while the dialog does not exist yet.
        return search.found;
    }

private:
    PROCESS_INFORMATION m_process = {};
};

// Started, hidden behind its icon and done with its start-up calls.
HWND WaitUntilHiddenAfter(DutyPanelProcess& program, size_t traceLines) {
    // Polls until the window exists, is hidden and the trace holds at least traceLines lines. On
    // timeout it reports what it saw and returns nullptr.
    HWND window = nullptr;
    const bool settled = WaitFor(
        [&] {
            window = program.Window();
            return window != nullptr && !::IsWindowVisible(window) && TraceLines().size() >= traceLines;
        },
        kPatience);
    EXPECT_TRUE(settled) << "window " << window << ", " << TraceLines().size() << " trace lines";
    return settled ? window : nullptr;
}

// With no settings stored: hidden after opening the device and programming the defaults three times
// (port 14 enabled, 200 Hz, 50 %), which it stored.
HWND ExpectFirstRunHidden(DutyPanelProcess& program) {
    // Four lines: the init, then three identical programming calls.
    HWND window = WaitUntilHiddenAfter(program, 4);
    EXPECT_EQ(Lines({{"QORPWMInit()", 1}, {"QORPWM(14, 1, 200, 50)", 3}}), TraceLines());
    EXPECT_EQ(SettingsOf(6, 7, 200, 50), StoredSettings());
    return window;
}

void ShowByDoubleClick(HWND window) {
    ::PostMessageA(window, kIconCallback, 1, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(WaitFor([&] { return ::IsWindowVisible(window) != FALSE; }, kPatience))
        << "not shown by the double click";
}

void EndWithEsc(DutyPanelProcess& program, HWND window) {
    // Esc ends only a shown dialog, so the dialog is shown first.
    ShowByDoubleClick(window);
    ::PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_TRUE(program.WaitForExit()) << "Esc did not end the program";
}

TEST(DutyPanelProgram, FirstRunHidesBehindItsIconShowsOnDoubleClickHidesOnCloseAndEndsOnEsc) {
    DeleteSettings();
    DutyPanelProcess program;
    ASSERT_TRUE(program.Started());
    HWND window = ExpectFirstRunHidden(program);
    ASSERT_NE(nullptr, window);

    ShowByDoubleClick(window);
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(window); }, kPatience)) << "WM_CLOSE did not hide it";
    ::Sleep(200);
    EXPECT_TRUE(program.Running()) << "closing only hides";

    EndWithEsc(program, window);
    // Still the four start-up lines: ending adds no call.
    EXPECT_EQ(4u, TraceLines().size()) << "no device call on the way out";
}

TEST(DutyPanelProgram, StoredPresetDutyGivesFourCallsAndATrayCommandReachesBoardAndRegistry) {
    DeleteSettings();
    StoreSettings(6, 7, 200, 75);
    DutyPanelProcess program;
    ASSERT_TRUE(program.Started());
    // A stored duty of 75 gives five start-up lines: the init and four calls, one more than the
    // first run's three.
    HWND window = WaitUntilHiddenAfter(program, 5);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(Lines({{"QORPWMInit()", 1}, {"QORPWM(14, 1, 200, 75)", 4}}), TraceLines());

    // The tray menu's "Duty Cycle 25%", chosen while the dialog is hidden.
    ::PostMessageA(window, WM_COMMAND, kDuty25Command, 0);
    // The save follows the device call, so once the registry holds 25 the trace line is in as
    // well.
    EXPECT_TRUE(WaitFor([] { return StoredSettings() == SettingsOf(6, 7, 200, 25); }, kPatience));
    EXPECT_EQ(Lines({{"QORPWMInit()", 1}, {"QORPWM(14, 1, 200, 75)", 4}, {"QORPWM(14, 1, 200, 25)", 1}}),
              TraceLines());
    EXPECT_FALSE(::IsWindowVisible(window));

    EndWithEsc(program, window);
}

TEST(DutyPanelProgram, FirstRunThenATrayDutyCommandWhileHiddenThenCancelEnds) {
    DeleteSettings();
    DutyPanelProcess program;
    ASSERT_TRUE(program.Started());
    HWND window = ExpectFirstRunHidden(program);
    ASSERT_NE(nullptr, window);

    // The tray menu's "Duty Cycle 75%".
    ::PostMessageA(window, WM_COMMAND, kDuty75Command, 0);
    // The registry is polled because the posted command is handled asynchronously. The trace is
    // checked only after the registry changes.
    EXPECT_TRUE(WaitFor([] { return StoredSettings() == SettingsOf(6, 7, 200, 75); }, kPatience));
    EXPECT_EQ(Lines({{"QORPWMInit()", 1}, {"QORPWM(14, 1, 200, 50)", 3}, {"QORPWM(14, 1, 200, 75)", 1}}),
              TraceLines());

    ::PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(program.WaitForExit()) << "IDCANCEL did not end the program";
    // Five lines: the first run's four and the one tray command.
    EXPECT_EQ(5u, TraceLines().size()) << "no device call on the way out";
}

} // namespace
} // namespace dutypanel_test
