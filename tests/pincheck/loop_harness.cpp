/*
 * Runs PinCheckMain under a recorder and returns everything it did as one LoopRun. The GPIO entry
 * points are defined here to log each request with the globals current at the call; Sleep and
 * system are patched to recorders; standard output goes to a temporary file and is folded into the
 * transcript as "> " lines before each recorded step. Output levels set on pins 61 to 64 are read
 * back on pins 54 to 57 unless a scripted read, keyed by read count, overrides them. Past 2000
 * steps the run is cut off, and Screens splits a transcript at each "system cls".
 */
#include "loop_harness.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>

#include "gpio_device.h"
#include "import_patch.h"
#include "pin_check.h"

namespace {

// Enough for a few dozen cycles; a loop that should have stopped is cut off here.
constexpr size_t kMaxSteps = 2000;
// Thrown from Note and caught only in RunPinCheck, so it unwinds straight out of PinCheckMain.
struct RunawayLoop {};

// Points standard output at a temporary file for its lifetime; a second handle reads it back.
class StdoutCapture {
public:
    // Two handles on one temporary file: the writer deletes it on close, so the reader must share
    // delete access too. Standard output is flushed before fd 1 is redirected so earlier buffered
    // text still reaches the real output.
    StdoutCapture() {
        char dir[MAX_PATH];
        char path[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        GetTempFileNameA(dir, "pck", 0, path);
        const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
        HANDLE writer = CreateFileA(path, GENERIC_WRITE, share, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        m_hReader = CreateFileA(path, GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
        m_fdWriter = _open_osfhandle(reinterpret_cast<intptr_t>(writer), _O_WRONLY | _O_BINARY);
        fflush(stdout);
        m_fdSaved = _dup(1);
        _dup2(m_fdWriter, 1);
    }

    // Flushes first so the last buffered text lands in the file, then restores the saved fd 1
    // before closing anything.
    ~StdoutCapture() {
        fflush(stdout);
        _dup2(m_fdSaved, 1);
        _close(m_fdSaved);
        _close(m_fdWriter);
        CloseHandle(m_hReader);
    }

    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // The text printed since the last call.
    std::string TakeNew() {
        fflush(stdout);
        std::string text;
        char buffer[4096];
        DWORD read = 0;
        while (ReadFile(m_hReader, buffer, sizeof buffer, &read, nullptr) && read > 0)
            text.append(buffer, read);
        return text;
    }

private:
    HANDLE m_hReader = INVALID_HANDLE_VALUE;
    int m_fdWriter = -1;
    int m_fdSaved = -1;
};

// The GPIO and Sleep hooks have fixed signatures with no context argument, so they reach the
// current run through these globals, which RunPinCheck sets on entry and clears on exit.
StdoutCapture* s_pCapture = nullptr;
LoopRun* s_pRun = nullptr;
// Keyed by the zero-based count of QORGPI calls; kUnwritten as a value leaves *pValue untouched
// for that read.
std::map<int, int> s_scriptedReads;
int s_readCount = 0;

// Each complete line becomes a "> " step with a trailing carriage return removed; leftover text
// without a newline is flagged. For example, "A\r\nB" gives "> A" and "> B [no line end]".
void TakeConsoleText() {
    std::string text = s_pCapture->TakeNew();
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        s_pRun->transcript.push_back("> " + line);
    }
    if (start < text.size())
        s_pRun->transcript.push_back("> " + text.substr(start) + " [no line end]");
}

// Console text is taken first so output printed before this step appears before it in the
// transcript.
void Note(const std::string& step) {
    TakeConsoleText();
    s_pRun->transcript.push_back(step);
    if (s_pRun->transcript.size() > kMaxSteps)
        throw RunawayLoop{};
}

void WINAPI RecordSleep(DWORD milliseconds) {
    Note("Sleep " + std::to_string(milliseconds));
}

// Logs the command without running it and reports success with 0.
int __cdecl RecordSystem(const char* command) {
    Note(std::string("system ") + command);
    return 0;
}

std::string Args(unsigned char a, unsigned char b, unsigned char c) {
    return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
}

} // namespace

extern "C" void __cdecl QORGPIOInit() {
    Note("QORGPIOInit");
}

extern "C" void __cdecl QORGPIODeInit() {
    Note("QORGPIODeInit");
}

extern "C" void __cdecl QORGPO(unsigned char kind, unsigned char pin, unsigned char level) {
    // Stores the arguments along with g_kind, g_pin and g_level as they were at the call, so a
    // test can tell whether the caller passed the globals.
    s_pRun->requests.push_back({false, kind, pin, level, g_kind, g_pin, g_level, false});
    // Pins 61 to 64 map to outputs[0] to outputs[3]; for example, pin 63 sets outputs[2].
    if (pin >= 61 && pin <= 64)
        s_pRun->outputs[pin - 61] = level;
    Note("QORGPO " + Args(kind, pin, level));
}

extern "C" void __cdecl QORGPI(unsigned char kind, unsigned char pin, unsigned char* pValue) {
    s_pRun->requests.push_back({true, kind, pin, 0, g_kind, g_pin, g_level, pValue == &g_value});
    Note("QORGPI " + std::to_string(kind) + " " + std::to_string(pin));
    // The count advances on every read, scripted or not. An unscripted read of pins 54 to 57
    // returns the matching output: pin 55 returns outputs[1], last set through pin 62. Any other
    // pin leaves *pValue as it was.
    auto scripted = s_scriptedReads.find(s_readCount++);
    if (scripted != s_scriptedReads.end()) {
        if (scripted->second != kUnwritten)
            *pValue = static_cast<unsigned char>(scripted->second);
    } else if (pin >= 54 && pin <= 57) {
        *pValue = static_cast<unsigned char>(s_pRun->outputs[pin - 54]);
    }
}

LoopRun RunPinCheck(const std::map<int, int>& scriptedReads) {
    LoopRun run;
    // All four outputs start low, so an unscripted read before any write returns 0.
    for (int& level : run.outputs)
        level = 0;
    s_pRun = &run;
    s_scriptedReads = scriptedReads;
    s_readCount = 0;
    // As at program start.
    g_kind = g_pin = g_level = g_value = 0;
    {
        StdoutCapture capture;
        s_pCapture = &capture;
        ImportPatch sleep(nullptr, "KERNEL32.dll", "Sleep", reinterpret_cast<void*>(&RecordSleep));
        ImportPatch system(nullptr, "msvcrt.dll", "system", reinterpret_cast<void*>(&RecordSystem));
        // If either patch did not install, PinCheckMain is never run, so the real Sleep and system
        // are never called; returned then stays at its default.
        run.patched = sleep.Installed() && system.Installed();
        if (run.patched) {
            // A RunawayLoop ends the run with returned left unset.
            try {
                run.exitCode = PinCheckMain();
                run.returned = true;
            } catch (const RunawayLoop&) {
            }
        }
        // Collects output printed after the last step while the capture still exists.
        TakeConsoleText();
        s_pCapture = nullptr;
    }
    s_pRun = nullptr;
    return run;
}

// Each "system cls" opens a new screen holding the console lines that follow it, with the "> "
// prefix removed. Lines before the first clear and all non-console steps are dropped.
std::vector<std::vector<std::string>> Screens(const std::vector<std::string>& transcript) {
    std::vector<std::vector<std::string>> screens;
    for (const std::string& step : transcript) {
        if (step == "system cls")
            screens.emplace_back();
        else if (!screens.empty() && step.rfind("> ", 0) == 0)
            screens.back().push_back(step.substr(2));
    }
    return screens;
}
