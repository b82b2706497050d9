#pragma once
// The simulated TAVU Z350 board behind the stand-in device DLLs.

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace simboard {

// Environment variables that configure the simulated board when a program first calls it.
constexpr const char kTraceVariable[] = "TAVU_SIMBOARD_TRACE";
constexpr const char kFaultsVariable[] = "TAVU_SIMBOARD_FAULTS";

struct PwmSetting {
    int enable;
    int frequency;
    int duty;
};

// PWM ports keep the last setting they were given; ports never set have none.
class PwmBoard {
public:
    void Set(int port, const PwmSetting& setting) { m_ports[port] = setting; }
    std::optional<PwmSetting> Setting(int port) const;

private:
    std::map<int, PwmSetting> m_ports;
};

// From its read number fromRead on (1 = the first QORGPI of that pin), the input reads value.
struct InputFault {
    int pin;
    unsigned long fromRead;
    unsigned char value;
};

// Parses "PIN@READ=BYTE[,PIN@READ=BYTE...]"; on a malformed setting returns nothing and says why.
std::optional<std::vector<InputFault>> ParseFaults(const std::string& text, std::string& error);

// Outputs 61 to 64 latch the level driven (low at start); inputs 54 to 57 read outputs 61 to 64
// by position, unless a fault says otherwise.
class GpioBoard {
public:
    static constexpr int kFirstOutput = 61;
    static constexpr int kFirstInput = 54;
    static constexpr int kPins = 4;

    explicit GpioBoard(std::vector<InputFault> faults = {}) : m_faults(std::move(faults)) {}

    // False when pin is not an output.
    bool Drive(int pin, unsigned char level);

    struct Reading {
        unsigned char value;
        bool faulted;
    };
    // Counts the read; nothing when pin is not an input.
    std::optional<Reading> Read(int pin);

private:
    unsigned char m_outputs[kPins] = {};
    unsigned long m_reads[kPins] = {};
    std::vector<InputFault> m_faults;
};

// Appends one line per call to the file named by TAVU_SIMBOARD_TRACE, each line written through to
// the system at once, so a killed program loses none.
class Trace {
public:
    Trace();
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    HANDLE m_file = INVALID_HANDLE_VALUE;
};

// One line on standard error, for settings the board ignores.
void Complain(const std::string& line);

// The variable's value; empty when it is not set.
std::string Environment(const char* name);

} // namespace simboard
