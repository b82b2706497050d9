// The real PinPanel.exe beside this program (or the one in TAVU_PROGRAM_DIR), started as a user starts it, on
// the simulated board (outputs 61-64 wired back to inputs 54-57), driven by messages posted from outside.

#include "../support/program_files.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// The shown dialog "PinPanel" of one process.
HWND FindDialog(DWORD processId) {
    // Search carries the wanted process id in and the found window out through the LPARAM, because
    // the lambda must capture nothing to convert to the WNDENUMPROC that EnumWindows takes.
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND hWnd, LPARAM lParam) {
            auto& s = *reinterpret_cast<Search*>(lParam);
            DWORD owner = 0;
            GetWindowThreadProcessId(hWnd, &owner);
            wchar_t caption[32] = {};
            GetWindowTextW(hWnd, caption, 32);
            // A window matches only if it belongs to the process, is visible and has exactly the
            // caption "PinPanel"; the 32-character buffer cuts a longer caption, which then fails
            // the compare.
            if (owner == s.processId && IsWindowVisible(hWnd) && std::wstring(caption) == L"PinPanel") {
                s.found = hWnd;
                // FALSE stops the enumeration at the first match; EnumWindows then reports
                // failure, which is ignored because found already holds the window.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class PinPanelProcess {
public:
    // The variables are changed in this process's environment so the child inherits them through
    // the null environment argument; removing the faults variable keeps any value set by the
    // caller away from the child.
    explicit PinPanelProcess(const std::string& tracePath) {
        SetEnvironmentVariableA("TAVU_SIMBOARD_TRACE", tracePath.c_str());
        SetEnvironmentVariableA("TAVU_SIMBOARD_FAULTS", nullptr);
        std::string exe = ProgramsFolder() + "PinPanel.exe";
        std::string command = "\"" + exe + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &m_process))
            ADD_FAILURE() << "cannot start " << exe << ": error " << GetLastError();
        // Cleared once the child has its copy, so a process started later by this program does not
        // write to the same trace.
        SetEnvironmentVariableA("TAVU_SIMBOARD_TRACE", nullptr);
    }
    // A failed start leaves hProcess null and nothing to close; a child still running is killed
    // and given up to 5 seconds to end before both handles are released.
    ~PinPanelProcess() {
        if (m_process.hProcess == nullptr)
            return;
        if (WaitForSingleObject(m_process.hProcess, 0) != WAIT_OBJECT_0) {
            TerminateProcess(m_process.hProcess, 1);
            WaitForSingleObject(m_process.hProcess, 5000);
        }
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
    PinPanelProcess(const PinPanelProcess&) = delete;
    PinPanelProcess& operator=(const PinPanelProcess&) = delete;

    bool Started() const { return m_process.hProcess != nullptr; }
    DWORD Id() const { return m_process.dwProcessId; }
    // On timeout this returns false and leaves exitCode as the caller set it.
    bool Ended(DWORD timeoutMs, DWORD& exitCode) const {
        if (WaitForSingleObject(m_process.hProcess, timeoutMs) != WAIT_OBJECT_0)
            return false;
        GetExitCodeProcess(m_process.hProcess, &exitCode);
        return true;
    }

private:
    PROCESS_INFORMATION m_process{};
};

TEST(PinPanelOnSimulatedBoard, OutputDrivenHighShowsOnItsInputAtTheNextTick) {
    // The trace name carries this process's id so two runs do not share a file, and it is deleted
    // first so lines from an earlier run cannot satisfy the waits below.
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string trace =
        std::string(temp) + "pinpanel_run_" + std::to_string(GetCurrentProcessId()) + ".txt";
    DeleteFileA(trace.c_str());

    PinPanelProcess pinPanel(trace);
    ASSERT_TRUE(pinPanel.Started());
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (dialog = FindDialog(pinPanel.Id())) != nullptr; }, Patience(30000)))
        << "PinPanel's dialog did not appear";
    // Started low: every output latches 0 at first, so input 54 and output 61 show "Low".
    ASSERT_TRUE(WaitFor([&] { return ReadWholeFile(trace).find("QORGPI(0, 57)") != std::string::npos; },
                        Patience(5000)));
    // 1009 is the Low radio of GPI_54 and 1001 the Low radio of GPO_61 in the main template.
    EXPECT_EQ(IsDlgButtonChecked(dialog, 1009), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 1001), BST_CHECKED);
    EXPECT_EQ(ReadWholeFile(trace).find("QORGPO"), std::string::npos) << "no output is driven before a click";

    // Posted rather than sent, so the click is queued to PinPanel's own thread and this thread is
    // free to poll the trace while the handler runs.
    PostMessageW(GetDlgItem(dialog, 1000), BM_CLICK, 0, 0); // output 61 "High"
    EXPECT_TRUE(WaitFor([&] { return ReadWholeFile(trace).find("QORGPO(1, 61, 1)\n") != std::string::npos; },
                        Patience(5000)))
        << ReadWholeFile(trace);
    EXPECT_TRUE(WaitFor([&] { return IsDlgButtonChecked(dialog, 1008) == BST_CHECKED; }, Patience(3000)))
        << "input 54 does not show High";
    EXPECT_EQ(IsDlgButtonChecked(dialog, 1009), BST_UNCHECKED);
    const std::string log = ReadWholeFile(trace);
    // The input read is searched for only after the position of the write, so a read of 54 logged
    // before the click cannot pass.
    const size_t driven = log.find("QORGPO(1, 61, 1)\n");
    ASSERT_NE(driven, std::string::npos);
    EXPECT_NE(log.find("QORGPI(0, 54) -> 1\n", driven), std::string::npos) << log;

    // WM_CLOSE must end the process by itself with exit code 0 within the wait; otherwise the
    // destructor kills it with code 1.
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    DWORD exitCode = 1;
    ASSERT_TRUE(pinPanel.Ended(Patience(10000), exitCode)) << "PinPanel did not end on WM_CLOSE";
    EXPECT_EQ(exitCode, 0u);
    const std::string final = ReadWholeFile(trace);
    // rfind starting at 0 can match only at position 0, so the trace must begin with this call.
    EXPECT_EQ(final.rfind("QORGPIOInit()\n", 0), 0u) << "the device is opened first\n" << final;
    EXPECT_EQ(final.find("QORGPIODeInit"), std::string::npos) << "PinPanel never closes the device";
    DeleteFileA(trace.c_str());
}

} // namespace
