#pragma once
// TAVU-Z350_GPIO_SDK: the board maker's GPIO library, bound by name when the program loads.
// No caller reads a result, so none is declared.

#ifdef __cplusplus
extern "C" {
#endif

// Opens the GPIO device; once per run, before any other GPIO call.
void __cdecl QORGPIOInit(void);

// Closes the GPIO device.
void __cdecl QORGPIODeInit(void);

// Drives an output (kind 1, pins 61 to 64) to level 1 high or 0 low; the output keeps it.
void __cdecl QORGPO(unsigned char kind, unsigned char pin, unsigned char level);

// Reads an input (kind 0, pins 54 to 57) into the one byte at pValue: 0 low, 1 high.
void __cdecl QORGPI(unsigned char kind, unsigned char pin, unsigned char* pValue);

#ifdef __cplusplus
}
#endif
