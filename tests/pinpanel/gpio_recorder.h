#pragma once
// Stands in for the GPIO library in PinPanel's dialog tests: every call goes into one ordered log,
// together with the window calls that mark the dialog's steps (its icons, the radios' check marks and
// enabling, its timer), and each input reads the byte the test has set for it.

#include "../support/import_patch.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace gpio_recorder {

// What QORGPI finds on an input that the test has not set, and the marker for an input whose read
// returns without writing the byte.
constexpr int kUnsetInput = 0;
constexpr int kLeavesByteAlone = -1;

// Log entries, e.g. "QORGPIOInit", "QORGPO 1 61 1", "QORGPI 0 54", "WM_SETICON big",
// "EnableWindow 1008 0", "BM_SETCHECK 1009 1", "SetTimer 0 1000", "KillTimer 0".
std::vector<std::string>& Log();
// The log so far, which then starts again empty.
std::vector<std::string> TakeLog();
// The entries that begin with one of these prefixes, in order.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::vector<std::string>& prefixes);

void SetInput(unsigned char pin, int value);

// Empties the log, sets every input to kUnsetInput and, while it lives, logs the window calls of this
// program (SendMessageW for WM_SETICON and BM_SETCHECK, EnableWindow, and SetTimer and KillTimer on a
// window); a KillTimer that found no timer is logged with " (none)".
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    bool Installed() const;

private:
    std::vector<std::unique_ptr<ImportPatch>> m_patches;
};

} // namespace gpio_recorder
