// Stand-in for TAVU-Z350_PWM_SDK.dll: every call is accepted (also before QORPWMInit) and traced.

#include "board.h"
#include "pwm_device.h"

namespace {

struct PwmLibrary {
    simboard::Trace trace;
    simboard::PwmBoard board;
};

// Set up at the first call, when the program's environment is complete.
PwmLibrary& Library() {
    static PwmLibrary library;
    return library;
}

} // namespace

void __cdecl QORPWMInit(void) {
    Library().trace.Line("QORPWMInit()");
}

void __cdecl QORPWM(int port, int enable, int frequency, int duty) {
    PwmLibrary& library = Library();
    library.trace.Line("QORPWM(%d, %d, %d, %d)", port, enable, frequency, duty);
    library.board.Set(port, {enable, frequency, duty});
}
