#pragma once

#include <map>
#include <string>
#include <vector>

// Runs PinCheck's loop in this process against a loop-back board in memory: every input reads the
// level last driven on its paired output (54 with 61, ..., 57 with 64) unless a read is scripted.
// Pauses and console clears are recorded instead of done; the console text is captured.

enum Phase { Low = 0, High = 1 };

// Position of one input read in the run, counting from 0: four reads per phase, two phases a cycle.
inline int ReadIndex(int cycle, Phase phase, int pin) {
    return (cycle - 1) * 8 + phase * 4 + (pin - 54);
}

// A scripted read that leaves the caller's byte as it was.
constexpr int kUnwritten = -1;

struct GpioRequest {
    bool isRead;
    unsigned char kind, pin, level;                   // the call's arguments (level: outputs only)
    unsigned char globalKind, globalPin, globalLevel; // g_kind, g_pin, g_level during the call
    bool valueIsGlobal;                               // a read's byte address is &g_value
};

struct LoopRun {
    bool patched = false;  // Sleep and system were intercepted
    bool returned = false; // false: stopped from outside after too many steps
    int exitCode = -1;
    // In order: "QORGPIOInit", "QORGPO 1 61 0", "QORGPI 0 54", "QORGPIODeInit", "Sleep 1000",
    // "system cls", and each console line printed in between as "> text".
    std::vector<std::string> transcript;
    std::vector<GpioRequest> requests;
    int outputs[4]; // level last driven on 61 to 64
};

// Runs with the loop's globals at their start values; scriptedReads maps a ReadIndex to the byte
// the board writes (or kUnwritten).
LoopRun RunPinCheck(const std::map<int, int>& scriptedReads);

// The console lines after each clear, one list per clear.
std::vector<std::vector<std::string>> Screens(const std::vector<std::string>& transcript);
