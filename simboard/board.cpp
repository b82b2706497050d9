/*
 * Keeps the simulated board's state. GpioBoard latches each driven output; each read of an input
 * is counted and gives the paired output's level unless an InputFault from ParseFaults covers that
 * read. PwmBoard keeps each port's last setting, Trace appends lines to a file, Complain writes a
 * line to standard error and Environment reads a variable of any length.
 */
#include "board.h"

#include <cstdarg>
#include <cstdio>

namespace simboard {

// Gives a copy of the stored setting, or nothing for a port never set.
std::optional<PwmSetting> PwmBoard::Setting(int port) const {
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return std::nullopt;
    return it->second;
}

namespace {

// Reads a decimal number of at most maxDigits digits at text[pos]; advances pos past it.
bool ParseNumber(const std::string& text, size_t& pos, int maxDigits, unsigned long& value) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < size_t(maxDigits))
        value = value * 10 + (text[pos++] - '0');
    // A digit right after the limit fails the whole number: with maxDigits 3, "1234" stops at 123
    // before '4' and returns false; no digit at all fails too.
    return pos > start && (pos == text.size() || text[pos] < '0' || text[pos] > '9');
}

bool Expect(const std::string& text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

void SkipBlanks(const std::string& text, size_t& pos) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
}

} // namespace

std::optional<std::vector<InputFault>> ParseFaults(const std::string& text, std::string& error) {
    std::vector<InputFault> faults;
    size_t pos = 0;
    SkipBlanks(text, pos);
    if (pos == text.size())
        return faults;
    for (;;) {
        size_t entry = pos;
        unsigned long pin = 0, read = 0, value = 0;
        // Each entry is PIN@READ=BYTE with no blanks inside; pin and byte take at most 3 digits,
        // the read number 9.
        if (!ParseNumber(text, pos, 3, pin) || !Expect(text, pos, '@') || !ParseNumber(text, pos, 9, read) ||
            !Expect(text, pos, '=') || !ParseNumber(text, pos, 3, value)) {
            error = "entry " + std::to_string(faults.size() + 1) + " (\"" + text.substr(entry) +
                    "\") is malformed";
            return std::nullopt;
        }
        if (pin < unsigned(GpioBoard::kFirstInput) ||
            pin >= unsigned(GpioBoard::kFirstInput + GpioBoard::kPins)) {
            error = "pin " + std::to_string(pin) + " is not an input (54 to 57)";
            return std::nullopt;
        }
        if (read == 0) {
            error = "reads count from 1";
            return std::nullopt;
        }
        if (value > 255) {
            error = "byte " + std::to_string(value) + " is more than 255";
            return std::nullopt;
        }
        faults.push_back({int(pin), read, static_cast<unsigned char>(value)});
        SkipBlanks(text, pos);
        if (pos == text.size())
            return faults;
        // A trailing comma fails on the next pass, as an empty malformed entry; any other
        // character after an entry fails here.
        if (!Expect(text, pos, ',')) {
            error = "expected ',' before \"" + text.substr(pos) + "\"";
            return std::nullopt;
        }
        SkipBlanks(text, pos);
    }
}

bool GpioBoard::Drive(int pin, unsigned char level) {
    int index = pin - kFirstOutput;
    if (index < 0 || index >= kPins)
        return false;
    // A pin is either high or low.
    m_outputs[index] = level ? 1 : 0;
    return true;
}

std::optional<GpioBoard::Reading> GpioBoard::Read(int pin) {
    int index = pin - kFirstInput;
    if (index < 0 || index >= kPins)
        return std::nullopt;
    // Reads are counted per pin from 1 and only for valid inputs, so fromRead matches the nth read
    // of that pin.
    unsigned long read = ++m_reads[index];
    // The fault that started last, among those already started, decides.
    const InputFault* active = nullptr;
    for (const InputFault& fault : m_faults) {
        // The highest started fromRead wins, a tie going to the later entry: with 56@3=0,56@5=1,
        // reads 1-2 follow output 63, reads 3-4 give 0, then 1.
        if (fault.pin == pin && fault.fromRead <= read && (!active || fault.fromRead >= active->fromRead))
            active = &fault;
    }
    if (active)
        return Reading{active->value, true};
    return Reading{m_outputs[index], false};
}

Trace::Trace() {
    std::string path = Environment(kTraceVariable);
    if (path.empty())
        return;
    // OPEN_ALWAYS creates a missing file, FILE_APPEND_DATA puts each write at its end, and other
    // processes may share it.
    m_file =
        CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_file == INVALID_HANDLE_VALUE)
        Complain(std::string(kTraceVariable) + "=\"" + path + "\" ignored: cannot open it (error " +
                 std::to_string(GetLastError()) + "), no calls are traced");
}

Trace::~Trace() {
    if (m_file != INVALID_HANDLE_VALUE)
        CloseHandle(m_file);
}

void Trace::Line(const char* format, ...) {
    if (m_file == INVALID_HANDLE_VALUE)
        return;
    char line[256];
    va_list args;
    va_start(args, format);
    // At most 254 characters are formatted, leaving room for the newline; a 300-character message
    // is cut to 254.
    int length = vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    if (length < 0)
        return;
    if (length > int(sizeof line) - 2)
        length = int(sizeof line) - 2;
    line[length++] = '\n';
    // One write per line, no buffer in between: the line is the system's once the call returns.
    DWORD written = 0;
    WriteFile(m_file, line, DWORD(length), &written, nullptr);
}

void Complain(const std::string& line) {
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err == nullptr || err == INVALID_HANDLE_VALUE)
        return;
    std::string text = "simulated TAVU Z350 board: " + line + "\n";
    DWORD written = 0;
    WriteFile(err, text.data(), DWORD(text.size()), &written, nullptr);
}

std::string Environment(const char* name) {
    char small[512];
    DWORD length = GetEnvironmentVariableA(name, small, sizeof small);
    // Zero covers both a variable that is not set and an empty one.
    if (length == 0)
        return {};
    // A too-small buffer makes the return count the terminating null, so the second call gets
    // exactly enough room.
    if (length < sizeof small)
        return small;
    std::string value(length, '\0');
    length = GetEnvironmentVariableA(name, value.data(), length);
    value.resize(length);
    return value;
}

} // namespace simboard
