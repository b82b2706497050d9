// Stand-in for TAVU-Z350_GPIO_SDK.dll: outputs 61 to 64 wired back to inputs 54 to 57, with optional
// input faults from TAVU_SIMBOARD_FAULTS; every call is traced.

#include "board.h"
#include "gpio_device.h"

namespace {

// An unset variable gives no faults silently; a malformed one is reported on standard error and
// dropped whole, so none of its faults apply.
std::vector<simboard::InputFault> FaultsFromEnvironment() {
    std::string text = simboard::Environment(simboard::kFaultsVariable);
    std::string error;
    auto faults = simboard::ParseFaults(text, error);
    if (faults)
        return *faults;
    simboard::Complain(std::string(simboard::kFaultsVariable) + "=\"" + text + "\" ignored: " + error +
                       " (expected PIN@READ=BYTE[,...], for example 56@3=0)");
    return {};
}

// One trace and one board serve every call of the program.
struct GpioLibrary {
    simboard::Trace trace;
    simboard::GpioBoard board{FaultsFromEnvironment()};
};

// Set up at the first call, when the program's environment is complete.
GpioLibrary& Library() {
    static GpioLibrary library;
    return library;
}

} // namespace

void __cdecl QORGPIOInit(void) {
    Library().trace.Line("QORGPIOInit()");
}

void __cdecl QORGPIODeInit(void) {
    Library().trace.Line("QORGPIODeInit()");
}

// kind goes only into the trace; the pin alone decides whether anything is driven.
void __cdecl QORGPO(unsigned char kind, unsigned char pin, unsigned char level) {
    GpioLibrary& library = Library();
    if (library.board.Drive(pin, level))
        library.trace.Line("QORGPO(%u, %u, %u)", kind, pin, level);
    else
        library.trace.Line("QORGPO(%u, %u, %u) ignored: not an output", kind, pin, level);
}

void __cdecl QORGPI(unsigned char kind, unsigned char pin, unsigned char* pValue) {
    GpioLibrary& library = Library();
    // The read is counted before pValue is checked, so a call with a null pValue still uses up a
    // read number of the pin.
    auto reading = library.board.Read(pin);
    // In this branch and the next, *pValue is left as the caller set it.
    if (!reading) {
        library.trace.Line("QORGPI(%u, %u) ignored: not an input", kind, pin);
    } else if (!pValue) {
        library.trace.Line("QORGPI(%u, %u) nothing written: null pValue", kind, pin);
    } else {
        *pValue = reading->value;
        library.trace.Line("QORGPI(%u, %u) -> %u%s", kind, pin, reading->value,
                           reading->faulted ? " (fault)" : "");
    }
}
