#pragma once
// The tables the control handlers share: the port list, the frequency list and the five duty presets.

#include "resource.h"

// The port list's items, in list order; PortTable gives the port number QORPWM receives for each index.
// The registry keeps the index, not the number.
inline constexpr int kPortCount = 8;
inline constexpr const char* kPortItems[kPortCount] = {"Port 0", "Port 1", "Port 2",  "Port 3",
                                                       "Port 5", "Port 7", "Port 14", "Port 15"};
inline constexpr int PortTable[kPortCount] = {0, 1, 2, 3, 5, 7, 14, 15};

// Only the list's own indexes have a port number; -1 (nothing selected) has none.
constexpr bool HasPortTableEntry(int index) {
    return index >= 0 && index < kPortCount;
}

// The way back, from a port number to its list index; -1 for a number the list does not offer.
constexpr int IndexOfPort(int port) {
    for (int index = 0; index < kPortCount; ++index)
        if (PortTable[index] == port)
            return index;
    return -1;
}

// The frequency list's items, in list order: "Customize" hands the choice to the custom box, the others
// are the presets of FreqTable, which holds the frequency of index i at i - 1.
inline constexpr int kFreqCount = 9;
inline constexpr int kCustomFreqIndex = 0;
inline constexpr const char* kFreqItems[kFreqCount] = {"Customize", "20 KHz", "10 KHz", "5 KHz", "2 KHz",
                                                       "1 KHz",     "500 Hz", "200 Hz", "100 Hz"};
inline constexpr int FreqTable[kFreqCount - 1] = {20000, 10000, 5000, 2000, 1000, 500, 200, 100};

constexpr bool HasFreqTableEntry(int index) {
    return index > kCustomFreqIndex && index < kFreqCount;
}
constexpr int FreqOfIndex(int index) {
    return FreqTable[index - 1];
}

// The largest frequency whose text fits into the five-character custom box.
inline constexpr int kMaxFreq = 99999;

// Preset k stands for 25 * k percent: the k-th radio of the group at IDC_RADIO_DUTY0 and the
// notification menu's command ID_DUTY_0 + k.
inline constexpr int kDutyPresetCount = 5;
inline constexpr int kNoDutyPreset = -1;

constexpr bool IsDutyPreset(int preset) {
    return preset >= 0 && preset < kDutyPresetCount;
}
constexpr int DutyOfPreset(int preset) {
    return 25 * preset;
}
constexpr unsigned CommandOfPreset(int preset) {
    return ID_DUTY_0 + preset;
}

// The way back: exactly 0, 25, 50, 75 and 100 are presets, every other duty is none.
constexpr int PresetOfDuty(int duty) {
    return duty >= 0 && duty <= DutyOfPreset(kDutyPresetCount - 1) && duty % 25 == 0 ? duty / 25
                                                                                     : kNoDutyPreset;
}
