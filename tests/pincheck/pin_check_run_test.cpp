#include "../support/program_files.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

// Starts the real PinCheck.exe (beside this program, or the one in TAVU_PROGRAM_DIR) on the simulated
// board, which takes its input fault and trace file from the environment PinCheck inherits.

namespace {

struct Finished {
    bool ended = false;
    DWORD exitCode = 0;
    std::string output;
    double seconds = 0;
};

Finished RunToEnd(const std::string& exe, DWORD timeoutMs) {
    Finished result;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return result;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process = {};
    std::string commandLine = "\"" + exe + "\"";
    ULONGLONG start = GetTickCount64();
    BOOL started = CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                  &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return result;
    }

    // Read until the program closes its end; a program that never stops is ended at the deadline.
    ULONGLONG deadline = start + timeoutMs;
    for (;;) {
        DWORD available = 0;
        if (!PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr))
            break;
        if (available > 0) {
            char buffer[4096];
            DWORD read = 0;
            if (!ReadFile(readEnd, buffer, std::min<DWORD>(available, sizeof buffer), &read, nullptr))
                break;
            result.output.append(buffer, read);
        } else if (GetTickCount64() > deadline) {
            break;
        } else {
            Sleep(20);
        }
    }
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) {
        result.ended = true;
        GetExitCodeProcess(process.hProcess, &result.exitCode);
    } else {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    result.seconds = (GetTickCount64() - start) / 1000.0;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(readEnd);
    result.output.erase(std::remove(result.output.begin(), result.output.end(), '\r'), result.output.end());
    return result;
}

std::string TraceFile() {
    return ProgramFolder() + "pincheck_run_test.trace";
}

// PinCheck.exe run to its end on a board with these input faults, its calls traced into a fresh file.
Finished RunOnBoard(const char* faults, const std::string& trace) {
    DeleteFileA(trace.c_str());
    SetEnvironmentVariableA("TAVU_SIMBOARD_FAULTS", faults);
    SetEnvironmentVariableA("TAVU_SIMBOARD_TRACE", trace.c_str());
    return RunToEnd(ProgramsFolder() + "PinCheck.exe", Patience(60000));
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(PinCheckOnSimulatedBoard, StopsInTheSecondCycleAtTheFaultyInput) {
    // Input 56 reads high from its third read on: the low phase of cycle 2.
    const std::string trace = TraceFile();
    Finished run = RunOnBoard("56@3=1", trace);
    ASSERT_TRUE(run.ended) << run.output;
    EXPECT_EQ(run.exitCode, 0u);

    EXPECT_EQ(Count(run.output, "[TAVU Z350] Auto test GPI and GPO, Test times = "), 2u) << run.output;
    EXPECT_NE(run.output.find("[TAVU Z350] Auto test GPI and GPO, Test times = 2\n"), std::string::npos);
    EXPECT_TRUE(EndsWith(run.output, "GPI 56 = 1\nGPI56 Test Failed\n")) << run.output;

    // Five pauses in cycle 1 and two in cycle 2, 1000 ms each; the upper bound only allows for Wine.
    EXPECT_GE(run.seconds, 6.0);
    EXPECT_LE(run.seconds, 30.0);
    printf("PinCheck ran %.1f s\n", run.seconds);

    // The device opened once first, closed once last, right after the faulty read.
    std::string calls = ReadWholeFile(trace);
    EXPECT_EQ(calls.rfind("QORGPIOInit()\n", 0), 0u) << calls;
    EXPECT_EQ(Count(calls, "QORGPIOInit()"), 1u);
    EXPECT_EQ(Count(calls, "QORGPIODeInit()"), 1u);
    EXPECT_TRUE(EndsWith(calls, "QORGPI(0, 56) -> 1 (fault)\nQORGPIODeInit()\n")) << calls;
    DeleteFileA(trace.c_str());
}

TEST(PinCheckOnSimulatedBoard, EndsAtTheFirstReadWhenInput54ReadsHighAfterTheOutputsWentLow) {
    const std::string trace = TraceFile();
    Finished run = RunOnBoard("54@1=1", trace);
    ASSERT_TRUE(run.ended) << run.output;
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_TRUE(EndsWith(run.output, "\nGPI 54 = 1\nGPI54 Test Failed\n")) << run.output;

    EXPECT_EQ(ReadWholeFile(trace), "QORGPIOInit()\n"
                                    "QORGPO(1, 61, 0)\n"
                                    "QORGPO(1, 62, 0)\n"
                                    "QORGPO(1, 63, 0)\n"
                                    "QORGPO(1, 64, 0)\n"
                                    "QORGPI(0, 54) -> 1 (fault)\n"
                                    "QORGPIODeInit()\n");
    DeleteFileA(trace.c_str());
}

} // namespace
