#include "pin_check.h"

#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

#include "gpio_device.h"

const PinEntry GpoTable[4] = {{1, 61, 1}, {1, 62, 1}, {1, 63, 1}, {1, 64, 1}};
const PinEntry GpiTable[4] = {{0, 54, 0}, {0, 55, 0}, {0, 56, 0}, {0, 57, 0}};

unsigned char g_kind = 0;
unsigned char g_pin = 0;
unsigned char g_level = 0;
unsigned char g_value = 0;

namespace {

void DriveAllOutputs(unsigned char level) {
    for (const PinEntry& gpo : GpoTable) {
        g_pin = gpo.pin;
        g_kind = gpo.kind;
        g_level = level;
        QORGPO(gpo.kind, gpo.pin, level);
    }
}

// Prints every input up to the first one that differs from expected; on a mismatch it reports the
// pin, closes the device and returns false. g_value is deliberately not cleared: a read that writes
// nothing is judged by the byte it left.
bool CheckAllInputs(unsigned char expected) {
    for (const PinEntry& gpi : GpiTable) {
        g_pin = gpi.pin;
        g_kind = gpi.kind;
        QORGPI(gpi.kind, gpi.pin, &g_value);
        printf("GPI %02d = %d\n", gpi.pin, g_value);
        if (g_value != expected) {
            printf("GPI%02d Test Failed\n", gpi.pin);
            QORGPIODeInit();
            return false;
        }
    }
    return true;
}

} // namespace

int PinCheckMain() {
    int nTestTimes = 1;
    QORGPIOInit();

    for (;;) {
        system("cls");
        printf("[TAVU Z350] Auto test GPI and GPO, Test times = %d\n", nTestTimes);
        printf("======================================================\n");
        Sleep(1000);

        DriveAllOutputs(0);
        printf("Set Low for all of GPO\n");
        printf("Check all GPI value = 0\n");
        printf("=========================\n");
        Sleep(1000);
        if (!CheckAllInputs(0))
            return 0;
        Sleep(1000);

        DriveAllOutputs(1);
        printf("\nSet High for all of GPO\n");
        printf("Check all GPI value = 1\n");
        printf("=========================\n");
        Sleep(1000);
        if (!CheckAllInputs(1))
            return 0;

        nTestTimes++;
        Sleep(1000);
    }
}
