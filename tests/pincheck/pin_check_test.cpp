/*
 * Drives PinCheck's loop through the in-process loop-back harness and compares what it recorded
 * with expected screens and call transcripts. CycleScreen and CycleTranscript build what one
 * passing cycle shows and does; because the loop otherwise never ends, each test scripts one read,
 * located with ReadIndex, to fail. The parameterized failure cases choose that read's cycle,
 * phase, pin and byte, and the test splices whole passing cycles with the failing cycle cut just
 * after its read. One test also checks that the loop's globals mirror each GPIO call's arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "loop_harness.h"

namespace {

using Lines = std::vector<std::string>;

// The lines left on the console after one passing cycle's clear; the empty line separates the low
// phase from the high phase.
Lines CycleScreen(int cycle) {
    return {
        "[TAVU Z350] Auto test GPI and GPO, Test times = " + std::to_string(cycle),
        "======================================================",
        "Set Low for all of GPO",
        "Check all GPI value = 0",
        "=========================",
        "GPI 54 = 0",
        "GPI 55 = 0",
        "GPI 56 = 0",
        "GPI 57 = 0",
        "",
        "Set High for all of GPO",
        "Check all GPI value = 1",
        "=========================",
        "GPI 54 = 1",
        "GPI 55 = 1",
        "GPI 56 = 1",
        "GPI 57 = 1",
    };
}

// One passing cycle as the loop runs it: calls, pauses and the lines printed between them.
Lines CycleTranscript(int cycle) {
    // Five pauses per passing cycle: after the header, after driving low, after the low reads,
    // after driving high and after the high reads.
    return {
        "system cls",
        "> [TAVU Z350] Auto test GPI and GPO, Test times = " + std::to_string(cycle),
        "> ======================================================",
        "Sleep 1000",
        "QORGPO 1 61 0",
        "QORGPO 1 62 0",
        "QORGPO 1 63 0",
        "QORGPO 1 64 0",
        "> Set Low for all of GPO",
        "> Check all GPI value = 0",
        "> =========================",
        "Sleep 1000",
        "QORGPI 0 54",
        "> GPI 54 = 0",
        "QORGPI 0 55",
        "> GPI 55 = 0",
        "QORGPI 0 56",
        "> GPI 56 = 0",
        "QORGPI 0 57",
        "> GPI 57 = 0",
        "Sleep 1000",
        "QORGPO 1 61 1",
        "QORGPO 1 62 1",
        "QORGPO 1 63 1",
        "QORGPO 1 64 1",
        "> ",
        "> Set High for all of GPO",
        "> Check all GPI value = 1",
        "> =========================",
        "Sleep 1000",
        "QORGPI 0 54",
        "> GPI 54 = 1",
        "QORGPI 0 55",
        "> GPI 55 = 1",
        "QORGPI 0 56",
        "> GPI 56 = 1",
        "QORGPI 0 57",
        "> GPI 57 = 1",
        "Sleep 1000",
    };
}

// Byte 1 on input 54's low-phase read is a failure, which is how these tests end the loop; for
// cycle 3 the index is (3 - 1) * 8 + 0 + 0 = 16, so cycles 1 and 2 pass whole.
LoopRun RunUntilInput54FailsInCycle(int cycle) {
    return RunPinCheck({{ReadIndex(cycle, Low, 54), 1}});
}

TEST(PinCheckLoop, EveryPassingCycleShowsItsOwnScreen) {
    LoopRun run = RunUntilInput54FailsInCycle(3);
    ASSERT_TRUE(run.patched);
    ASSERT_TRUE(run.returned);

    auto screens = Screens(run.transcript);
    // One clear per cycle begun: two passing cycles and the failing third, of which only the first
    // two screens are compared whole.
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[0], CycleScreen(1));
    EXPECT_EQ(screens[1], CycleScreen(2));
}

TEST(PinCheckLoop, CycleRunsItsStepsInOrder) {
    LoopRun run = RunUntilInput54FailsInCycle(3);
    ASSERT_TRUE(run.patched);
    ASSERT_TRUE(run.returned);

    Lines expected = {"QORGPIOInit"};
    for (int cycle = 1; cycle <= 2; ++cycle) {
        Lines one = CycleTranscript(cycle);
        expected.insert(expected.end(), one.begin(), one.end());
    }
    // Greater rather than equal, since the failing third cycle's steps follow the two passing
    // ones.
    ASSERT_GT(run.transcript.size(), expected.size());
    EXPECT_EQ(Lines(run.transcript.begin(), run.transcript.begin() + expected.size()), expected);
}

TEST(PinCheckLoop, GlobalsHoldTheRequestDuringEachCall) {
    LoopRun run = RunUntilInput54FailsInCycle(2);
    ASSERT_TRUE(run.patched);
    // Cycle 1 makes 4 drives and 4 reads per phase, 16 requests; cycle 2's low phase adds four
    // drives and the failing read of 54, giving 21.
    ASSERT_EQ(run.requests.size(), 21u); // a whole cycle, then four drives and one read

    unsigned char lastLevel = 0;
    for (const GpioRequest& request : run.requests) {
        SCOPED_TRACE("pin " + std::to_string(request.pin));
        EXPECT_EQ(request.globalKind, request.kind);
        EXPECT_EQ(request.globalPin, request.pin);
        if (request.isRead) {
            EXPECT_TRUE(request.valueIsGlobal);
            // A read must find g_level as the most recent drive left it, so lastLevel follows each
            // output request in turn.
            EXPECT_EQ(request.globalLevel, lastLevel); // a read leaves the level alone
        } else {
            EXPECT_EQ(request.globalLevel, request.level);
            lastLevel = request.level;
        }
    }
}

// One scripted failing read and what the run should show because of it.
struct FailureCase {
    const char* name;
    int cycle;
    Phase phase;
    int pin;
    int byteRead; // or kUnwritten
    // Equals byteRead except when the read is unwritten, where the loop shows the byte left from
    // the previous read.
    int shown;    // the value on the input's line
    // Counted back from the last clear: 2 for a low phase (after the header and after driving
    // low), 4 for a high phase (adding the low reads and the high drive).
    int pauses;   // in the failing cycle, before its failure line
};

// Unwritten in cycle 2's low phase: g_value still holds cycle 1's last high read.
const FailureCase kFailures[] = {
    {"Input54HighInFirstLowPhase", 1, Low, 54, 1, 1, 2},
    {"Input55Reads2InLowPhase", 1, Low, 55, 2, 2, 2},
    {"Input56Reads2InHighPhase", 1, High, 56, 2, 2, 4},
    {"Input57Reads255InHighPhase", 1, High, 57, 255, 255, 4},
    {"Input55LowInThirdHighPhase", 3, High, 55, 0, 0, 4},
    {"UnwrittenReadKeepsTheLastByte", 2, Low, 54, kUnwritten, 1, 2},
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class PinCheckFailure : public testing::TestWithParam<FailureCase> {};

std::string Pin2(int pin) {
    return (pin < 10 ? "0" : "") + std::to_string(pin);
}

TEST_P(PinCheckFailure, StopsAtTheFailingInput) {
    const FailureCase& c = GetParam();
    // Only this one read is scripted; every other input reads what its paired output last drove,
    // so every earlier read passes.
    LoopRun run = RunPinCheck({{ReadIndex(c.cycle, c.phase, c.pin), c.byteRead}});
    ASSERT_TRUE(run.patched);
    ASSERT_TRUE(run.returned) << "the loop did not stop";
    EXPECT_EQ(run.exitCode, 0);

    auto screens = Screens(run.transcript);
    // One clear per cycle started, so the failing cycle's number equals the count of screens.
    ASSERT_EQ(screens.size(), static_cast<size_t>(c.cycle));
    const Lines& last = screens.back();
    ASSERT_GE(last.size(), 3u);
    EXPECT_EQ(last.front(), "[TAVU Z350] Auto test GPI and GPO, Test times = " + std::to_string(c.cycle));
    // The failing input's value line is second to last and the failure line last, since the loop
    // stops right after printing them.
    EXPECT_EQ(last[last.size() - 2], "GPI " + Pin2(c.pin) + " = " + std::to_string(c.shown));
    EXPECT_EQ(last.back(), "GPI" + Pin2(c.pin) + " Test Failed");

    // Earlier cycles pass whole; the failing one stops right after the failing read's line.
    Lines expected = {"QORGPIOInit"};
    for (int cycle = 1; cycle < c.cycle; ++cycle) {
        Lines one = CycleTranscript(cycle);
        expected.insert(expected.end(), one.begin(), one.end());
    }
    Lines failing = CycleTranscript(c.cycle);
    std::string read = "QORGPI 0 " + std::to_string(c.pin);
    // A high phase starts at the first high drive, a low phase at the cycle's clear; each pin is
    // read once per phase, so searching from there finds the read of the right phase.
    auto phaseStart =
        std::find(failing.begin(), failing.end(), c.phase == High ? "QORGPO 1 61 1" : "system cls");
    auto at = std::find(phaseStart, failing.end(), read);
    ASSERT_NE(at, failing.end());
    // Copies the failing cycle up to and including the failing read, after which only its two
    // lines and the close follow.
    expected.insert(expected.end(), failing.begin(), at + 1);
    expected.push_back("> GPI " + Pin2(c.pin) + " = " + std::to_string(c.shown));
    expected.push_back("> GPI" + Pin2(c.pin) + " Test Failed");
    expected.push_back("QORGPIODeInit");
    EXPECT_EQ(run.transcript, expected);

    // Counting pauses from the end back to the last clear counts only those of the failing cycle.
    auto cleared = std::find(run.transcript.rbegin(), run.transcript.rend(), "system cls");
    EXPECT_EQ(std::count(run.transcript.rbegin(), cleared, "Sleep 1000"), c.pauses);
    // No output is driven after the failure, so all four keep the level of the failing phase.
    for (int level : run.outputs)
        EXPECT_EQ(level, c.phase == High ? 1 : 0) << "outputs stay as the failing phase drove them";
}

// The third argument names each instance after its case, so failures show e.g.
// Inputs/PinCheckFailure.StopsAtTheFailingInput/Input54HighInFirstLowPhase.
INSTANTIATE_TEST_SUITE_P(Inputs, PinCheckFailure, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
