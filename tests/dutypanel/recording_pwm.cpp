// Stands in for TAVU-Z350_PWM_SDK.dll: every call goes into the tests' ordered log.
#include "harness.h"

#include "pwm_device.h"

extern "C" void __cdecl QORPWMInit(void) {
    dutypanel_test::Log().push_back(dutypanel_test::Init().front());
}

extern "C" void __cdecl QORPWM(int port, int enable, int frequency, int duty) {
    dutypanel_test::Log().push_back(dutypanel_test::Call(port, enable, frequency, duty).front());
}
