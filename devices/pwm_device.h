#pragma once
// TAVU-Z350_PWM_SDK: the board maker's PWM library, bound by name when the program loads.
// No caller reads a result, so none is declared.

#ifdef __cplusplus
extern "C" {
#endif

// Opens the PWM device; once per run, before the first QORPWM.
void __cdecl QORPWMInit(void);

// Sets one port's output at once: enable 1 on / 0 off, frequency in hertz, duty in percent (0 to 100).
void __cdecl QORPWM(int port, int enable, int frequency, int duty);

#ifdef __cplusplus
}
#endif
