// The stand-in device DLLs as a program meets them: BoardProbe.exe, linked through the import
// libraries, makes the calls in a process of its own, with the board's environment variables set.

#include "../support/program_files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Exit code a process ends with when a DLL in its import table cannot be found at load time. The
// last test expects it whenever a device DLL is left out of the probe's folder.
constexpr DWORD kStatusDllNotFound = 0xC0000135;

// Joins the temp folder, this test process's id and the name, so that concurrent test runs don't
// share files. For example, id 4242 and "out.txt" give <temp>simboard_test_4242_out.txt.
// GetTempPathA's result already ends in a backslash, so no separator is added.
std::string TempPath(const std::string& name) {
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + "simboard_test_" + std::to_string(GetCurrentProcessId()) + "_" + name;
}

// Splits text at newlines and drops a trailing carriage return from each line, so CRLF output
// compares equal to plain strings. A last line without a newline is still kept, and empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

using Environment = std::vector<std::pair<std::string, std::string>>;

// One run of a program with its output in files; the board's variables come only from env.
class Child {
public:
    // Builds the command line and an environment block, opens two inheritable files, then starts
    // the process with those files as its stdout and stderr. A start failure is recorded as a test
    // failure and leaves m_process zeroed, so Wait then reports that the program did not end.
    Child(const std::string& exe, const std::vector<std::string>& args, const Environment& env)
        : m_outPath(TempPath("out.txt")), m_errPath(TempPath("err.txt")) {
        std::string command = "\"" + exe + "\"";
        for (const std::string& arg : args)
            command += " " + arg;

        std::string block;
        char* strings = GetEnvironmentStringsA();
        // Copies this process's environment except every TAVU_SIMBOARD_ variable, so a board
        // variable set outside the test cannot reach the child. Only the pairs in env follow. Each
        // entry is NUL-terminated.
        for (const char* var = strings; *var; var += strlen(var) + 1) {
            // 14 is the length of the prefix "TAVU_SIMBOARD_".
            if (strncmp(var, "TAVU_SIMBOARD_", 14) != 0)
                block.append(var).push_back('\0');
        }
        FreeEnvironmentStringsA(strings);
        for (const auto& [name, value] : env)
            block.append(name + "=" + value).push_back('\0');
        // The extra NUL after the last entry's own NUL ends the block, as CreateProcessA requires.
        block.push_back('\0');

        // An inheritable handle, together with bInheritHandle TRUE in CreateProcessA, lets the
        // child write to these files.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        // CREATE_ALWAYS empties a file left over from an earlier run. FILE_SHARE_READ lets Out and
        // Err read the file while this handle is still open.
        m_out = CreateFileA(m_outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0,
                            nullptr);
        m_err = CreateFileA(m_errPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0,
                            nullptr);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = m_out;
        startup.hStdError = m_err;
        // command.data() is passed because CreateProcessA may write into its command-line buffer.
        // With no application name given, the quoted first token names the program.
        if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, block.data(), nullptr,
                            &startup, &m_process))
            ADD_FAILURE() << "cannot start " << command << ": error " << GetLastError();
    }

    // A child still running is ended first, so that its handles to the output files are closed
    // before DeleteFileA runs on them.
    ~Child() {
        if (m_process.hProcess) {
            TerminateProcess(m_process.hProcess, 1);
            WaitForSingleObject(m_process.hProcess, 5000);
            CloseHandle(m_process.hProcess);
            CloseHandle(m_process.hThread);
        }
        CloseHandle(m_out);
        CloseHandle(m_err);
        DeleteFileA(m_outPath.c_str());
        DeleteFileA(m_errPath.c_str());
    }

    // The exit code, or a failure if the program is still running after the deadline.
    DWORD Wait(DWORD milliseconds = 20000) {
        // 0xFFFFFFFF is returned when the process never started or is still running at the
        // deadline. It matches neither exit code the tests expect.
        DWORD code = 0xFFFFFFFF;
        if (!m_process.hProcess || WaitForSingleObject(m_process.hProcess, milliseconds) != WAIT_OBJECT_0)
            ADD_FAILURE() << "the program did not end";
        else
            GetExitCodeProcess(m_process.hProcess, &code);
        return code;
    }

    // Ends a child that is meant to keep running. Its handles stay open until the destructor
    // closes them.
    void Kill() {
        TerminateProcess(m_process.hProcess, 1);
        WaitForSingleObject(m_process.hProcess, 5000);
    }

    // Reads by path, so whatever the child has written so far is seen while the file handles are
    // still open.
    std::vector<std::string> Out() const { return Lines(ReadWholeFile(m_outPath)); }
    std::vector<std::string> Err() const { return Lines(ReadWholeFile(m_errPath)); }

private:
    std::string m_outPath, m_errPath;
    HANDLE m_out = INVALID_HANDLE_VALUE, m_err = INVALID_HANDLE_VALUE;
    PROCESS_INFORMATION m_process{};
};

// Probe argument for one input read on port 0; for example, pin 56 gives "QORGPI:0,56".
std::string Gpi(int pin) {
    return "QORGPI:0," + std::to_string(pin);
}

// The line the probe prints for that read; for example, pin 56 reading 7 gives "QORGPI(0, 56): 7".
std::string GpiResult(int pin, int value) {
    return "QORGPI(0, " + std::to_string(pin) + "): " + std::to_string(value);
}

class SimulatedBoard : public ::testing::Test {
protected:
    // Removes any trace left by an aborted run, so Trace sees only this test's lines.
    void SetUp() override {
        m_trace = TempPath("trace.txt");
        DeleteFileA(m_trace.c_str());
    }
    void TearDown() override { DeleteFileA(m_trace.c_str()); }

    // Runs BoardProbe with the trace on; the run must end on its own with exit code 0.
    std::vector<std::string> Probe(const std::vector<std::string>& calls, Environment env = {}) {
        // Added after the caller's pairs, so every probe run is traced to this test's file.
        env.emplace_back("TAVU_SIMBOARD_TRACE", m_trace);
        Child probe(ProgramFolder() + "BoardProbe.exe", calls, env);
        // Waiting for the exit before reading guarantees that the child has finished writing both
        // files.
        EXPECT_EQ(probe.Wait(), 0u);
        m_err = probe.Err();
        return probe.Out();
    }

    std::vector<std::string> Trace() const { return Lines(ReadWholeFile(m_trace)); }

    std::string m_trace;
    std::vector<std::string> m_err;
};

// Outputs 61 to 64 loop back to inputs 54 to 57 one to one. With output 63 high, only input 56
// reads 1. Before any output is written, every input reads 0.
TEST_F(SimulatedBoard, EachInputReadsTheOutputAtItsPosition) {
    std::vector<std::string> calls{"QORGPIOInit"};
    std::vector<std::string> expected;
    for (int input = 54; input <= 57; ++input) {
        calls.push_back(Gpi(input));
        expected.push_back(GpiResult(input, 0)); // outputs are low at start
    }
    for (int output = 61; output <= 64; ++output) {
        for (int level : {1, 0}) {
            calls.push_back("QORGPO:1," + std::to_string(output) + "," + std::to_string(level));
            for (int input = 54; input <= 57; ++input) {
                calls.push_back(Gpi(input));
                // A read is 1 only while the level is high and the input's offset from 54 equals
                // the output's offset from 61. For example, output 62 matches only input 55.
                expected.push_back(GpiResult(input, level && input - 54 == output - 61 ? 1 : 0));
            }
        }
    }
    EXPECT_EQ(Probe(calls), expected);
    EXPECT_TRUE(m_err.empty());
}

// Each entry has the form pin@n=byte, entries are separated by commas, and spaces around an entry
// are allowed. Reads are counted per pin. Pin 56 reads its real 1 on reads one and two, 7 on reads
// three and four, and 2 from read five on. Pin 57 reads 0 from its first read on, although output
// 64 is high.
TEST_F(SimulatedBoard, FaultMakesAnInputReadItsByteFromTheNthReadOn) {
    std::vector<std::string> out =
        Probe({"QORGPIOInit", "QORGPO:1,61,1", "QORGPO:1,63,1", "QORGPO:1,64,1", Gpi(56), Gpi(57), Gpi(56),
               Gpi(54), Gpi(56), Gpi(56), Gpi(57), Gpi(56), Gpi(56)},
              {{"TAVU_SIMBOARD_FAULTS", " 56@3=7, 57@1=0 ,56@5=2"}});
    std::vector<std::string> expected{GpiResult(56, 1), GpiResult(57, 0), GpiResult(56, 1),
                                      GpiResult(54, 1), GpiResult(56, 7), GpiResult(56, 7),
                                      GpiResult(57, 0), GpiResult(56, 2), GpiResult(56, 2)};
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(m_err.empty());
}

// Calls made before QORPWMInit, and calls on wrong pins, still each get a trace line. The null
// pointer, the write to a non-output and the read of a non-input each say what was not done.
TEST_F(SimulatedBoard, TraceHoldsEveryCallInOrder) {
    std::vector<std::string> out =
        Probe({"QORPWM:0,1,20000,30", "QORPWMInit", "QORPWM:15,0,100,100", "QORGPIOInit", "QORGPO:1,62,1",
               Gpi(55), "QORGPI:0,55,null", "QORGPO:1,70,1", Gpi(61), Gpi(56), "QORGPIODeInit"},
              {{"TAVU_SIMBOARD_FAULTS", "56@1=3"}});
    std::vector<std::string> expected{
        "QORPWM(0, 1, 20000, 30)",
        "QORPWMInit()",
        "QORPWM(15, 0, 100, 100)",
        "QORGPIOInit()",
        "QORGPO(1, 62, 1)",
        "QORGPI(0, 55) -> 1",
        "QORGPI(0, 55) nothing written: null pValue",
        "QORGPO(1, 70, 1) ignored: not an output",
        "QORGPI(0, 61) ignored: not an input",
        "QORGPI(0, 56) -> 3 (fault)",
        "QORGPIODeInit()",
    };
    EXPECT_EQ(Trace(), expected);
    // Pin 61 is no input: the byte keeps the value the probe put there.
    EXPECT_EQ(out, (std::vector<std::string>{GpiResult(55, 1), GpiResult(55, 238), GpiResult(61, 238),
                                             GpiResult(56, 3)}));
}

// The trace must reach the file as each call is made. The probe sleeps, and the test polls for up
// to 10 s until both lines appear, then kills the probe and checks that the lines remain.
TEST_F(SimulatedBoard, TraceLinesSurviveAKilledProgram) {
    Child probe(ProgramFolder() + "BoardProbe.exe", {"QORGPIOInit", "QORGPO:1,61,1", "Sleep:60000"},
                {{"TAVU_SIMBOARD_TRACE", m_trace}});
    std::vector<std::string> expected{"QORGPIOInit()", "QORGPO(1, 61, 1)"};
    for (DWORD deadline = GetTickCount() + 10000; Trace() != expected && GetTickCount() < deadline;)
        Sleep(20);
    probe.Kill();
    EXPECT_EQ(Trace(), expected);
}

TEST_F(SimulatedBoard, MalformedFaultSettingIsReportedOnceAndIgnored) {
    // Each is wrong in one place; where a good entry stands beside it, that one must not apply either.
    const char* settings[] = {
        "56",     "56@3",    "56@=1",         "@3=1",          "56@0=1",  "56@3=256",        "61@1=0",
        "53@1=0", "56@1=0,", "56@1=0;57@1=0", "56@1=0 57@1=0", "56@1=-1", "56@9999999999=0", "56@1=0x",
        ","};
    // For each bad setting, both reads must give the real level 1. Stderr must hold exactly one
    // line that quotes the setting and says it was ignored.
    for (const char* setting : settings) {
        SCOPED_TRACE(setting);
        std::vector<std::string> out =
            Probe({"QORGPIOInit", "QORGPO:1,63,1", Gpi(56), Gpi(56)}, {{"TAVU_SIMBOARD_FAULTS", setting}});
        EXPECT_EQ(out, (std::vector<std::string>{GpiResult(56, 1), GpiResult(56, 1)}));
        // ASSERT stops the loop at the first setting with a wrong count of stderr lines.
        ASSERT_EQ(m_err.size(), 1u);
        EXPECT_NE(m_err[0].find(std::string("TAVU_SIMBOARD_FAULTS=\"") + setting + "\" ignored"),
                  std::string::npos)
            << m_err[0];
    }
}

// A trace path inside a folder that doesn't exist cannot be opened. The probe still exits with 0
// and reads correctly, and its single stderr line names the variable.
TEST_F(SimulatedBoard, UnopenableTraceIsReportedAndTheBoardStillWorks) {
    Child probe(ProgramFolder() + "BoardProbe.exe", {"QORGPIOInit", "QORGPO:1,64,1", Gpi(57)},
                {{"TAVU_SIMBOARD_TRACE", TempPath("no-such-folder\\trace.txt")}});
    EXPECT_EQ(probe.Wait(), 0u);
    EXPECT_EQ(probe.Out(), std::vector<std::string>{GpiResult(57, 1)});
    ASSERT_EQ(probe.Err().size(), 1u);
    EXPECT_NE(probe.Err()[0].find("TAVU_SIMBOARD_TRACE"), std::string::npos);
}

// The import tables bind the DLLs at load time: without one of them the program never starts.
TEST(DeviceLibraries, ProgramDoesNotStartWithoutItsDeviceDll) {
    // Each case copies the probe and only the listed DLLs into a fresh folder. Only with both DLLs
    // present does the probe run and print its one read.
    struct Case {
        std::vector<std::string> dlls;
        DWORD exitCode;
    } cases[] = {
        {{"TAVU-Z350_PWM_SDK.dll", "TAVU-Z350_GPIO_SDK.dll"}, 0},
        {{"TAVU-Z350_PWM_SDK.dll"}, kStatusDllNotFound},
        {{"TAVU-Z350_GPIO_SDK.dll"}, kStatusDllNotFound},
        {{}, kStatusDllNotFound},
    };
    for (const Case& c : cases) {
        // Every case reuses this folder name. The end of the loop removes the folder, so
        // CreateDirectoryA can succeed again.
        std::string dir = TempPath("alone");
        SCOPED_TRACE(::testing::PrintToString(c.dlls));
        ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr));
        std::vector<std::string> copies{"BoardProbe.exe"};
        copies.insert(copies.end(), c.dlls.begin(), c.dlls.end());
        // CopyFileA with TRUE refuses to overwrite, so a file left behind makes the assert fail.
        for (const std::string& file : copies)
            ASSERT_TRUE(CopyFileA((ProgramFolder() + file).c_str(), (dir + "\\" + file).c_str(), TRUE));
        {
            // The inner scope lets Child's destructor release the output files before the copies
            // and the folder are deleted. An empty env still strips inherited TAVU_SIMBOARD_
            // variables.
            Child probe(dir + "\\BoardProbe.exe", {"QORGPIOInit", Gpi(54)}, {});
            EXPECT_EQ(probe.Wait(), c.exitCode);
            // A process that failed to load printed nothing.
            EXPECT_EQ(probe.Out().size(), c.exitCode == 0 ? 1u : 0u);
        }
        for (const std::string& file : copies)
            DeleteFileA((dir + "\\" + file).c_str());
        RemoveDirectoryA(dir.c_str());
    }
}

} // namespace
