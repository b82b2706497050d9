#pragma once

// One row of a pin table. Only kind and pin are used: the level driven comes from the phase.
struct PinEntry {
    unsigned char kind;
    unsigned char pin;
    unsigned char level;
};

extern const PinEntry GpoTable[4];
extern const PinEntry GpiTable[4];

// The last request made of the GPIO library; g_value receives what an input read returns.
extern unsigned char g_kind;
extern unsigned char g_pin;
extern unsigned char g_level;
extern unsigned char g_value;

// Runs the loop-back test until an input disagrees, then returns 0.
int PinCheckMain();
