// BoardProbe: makes the device calls given on its command line, in order, through the import
// libraries, so it binds to whichever TAVU-Z350 DLLs lie beside it (the stand-ins or the real ones).
//
//   BoardProbe QORPWMInit QORPWM:3,1,1000,50 QORGPIOInit QORGPO:1,61,1 QORGPI:0,54 Sleep:500
//
// For each QORGPI it prints "QORGPI(kind, pin): byte"; the byte starts as 238 (0xEE), so 238 tells
// that nothing was written. QORGPI:kind,pin,null passes a null pValue.

#include "gpio_device.h"
#include "pwm_device.h"

#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr unsigned char kUnwritten = 0xEE;

// One command-line argument: the call's name, its numbers in order, and whether QORGPI gets a null
// pValue.
struct Call {
    std::string name;
    std::vector<long> args;
    bool nullValue = false;
};

bool ParseArgs(const char* text, Call& call) {
    for (;;) {
        // null is taken only as a third item after QORGPI's two numbers; anywhere else it fails as
        // a number.
        if (std::strcmp(text, "null") == 0 && call.name == "QORGPI" && call.args.size() == 2) {
            call.nullValue = true;
            return true;
        }
        char* end = nullptr;
        errno = 0;
        long value = std::strtol(text, &end, 10);
        // Empty items and overflow fail: "3,,1" leaves end at the second comma.
        if (end == text || errno != 0)
            return false;
        call.args.push_back(value);
        if (*end == '\0')
            return true;
        if (*end != ',')
            return false;
        // A trailing comma fails too, since the next pass finds nothing to read.
        text = end + 1;
    }
}

bool InRange(const std::vector<long>& args, long low, long high) {
    for (long value : args) {
        if (value < low || value > high)
            return false;
    }
    return true;
}

bool Parse(const char* arg, Call& call) {
    const char* colon = std::strchr(arg, ':');
    // The name is everything before the first colon, or the whole argument when there is none.
    call.name.assign(arg, colon ? size_t(colon - arg) : std::strlen(arg));
    if (colon && !ParseArgs(colon + 1, call))
        return false;
    size_t count = call.args.size();
    // The three init calls take no colon at all, so "QORGPIOInit:5" is refused.
    if (call.name == "QORPWMInit" || call.name == "QORGPIOInit" || call.name == "QORGPIODeInit")
        return !colon;
    // Range checks keep Make's casts exact: QORPWM's values must fit int, the GPIO numbers a byte,
    // so 256 fails rather than becoming 0.
    if (call.name == "QORPWM")
        return count == 4 && InRange(call.args, INT_MIN, INT_MAX);
    if (call.name == "QORGPO")
        return count == 3 && InRange(call.args, 0, 255);
    if (call.name == "QORGPI")
        return count == 2 && InRange(call.args, 0, 255);
    if (call.name == "Sleep")
        return count == 1 && InRange(call.args, 0, 600000);
    return false;
}

void Make(const Call& call) {
    const std::vector<long>& a = call.args;
    if (call.name == "QORPWMInit") {
        QORPWMInit();
    } else if (call.name == "QORPWM") {
        QORPWM(int(a[0]), int(a[1]), int(a[2]), int(a[3]));
    } else if (call.name == "QORGPIOInit") {
        QORGPIOInit();
    } else if (call.name == "QORGPIODeInit") {
        QORGPIODeInit();
    } else if (call.name == "QORGPO") {
        QORGPO(static_cast<unsigned char>(a[0]), static_cast<unsigned char>(a[1]),
               static_cast<unsigned char>(a[2]));
    } else if (call.name == "QORGPI") {
        unsigned char value = kUnwritten;
        QORGPI(static_cast<unsigned char>(a[0]), static_cast<unsigned char>(a[1]),
               call.nullValue ? nullptr : &value);
        std::printf("QORGPI(%ld, %ld): %u\n", a[0], a[1], value);
        // Flushed at once, so the result is out before any later Sleep or call.
        std::fflush(stdout);
    } else if (call.name == "Sleep") {
        Sleep(DWORD(a[0]));
    }
}

} // namespace

int main(int argc, char** argv) {
    // One Call per argument after the program name; with no arguments nothing is made and 0 is
    // returned.
    std::vector<Call> calls(argc > 1 ? argc - 1 : 0);
    for (int i = 1; i < argc; ++i) {
        // Every argument is parsed before any call is made, so one bad argument stops the run with
        // no call made.
        if (!Parse(argv[i], calls[i - 1])) {
            std::fprintf(
                stderr,
                "BoardProbe: cannot make \"%s\"\n"
                "usage: BoardProbe CALL...   CALL is one of QORPWMInit, QORPWM:port,enable,frequency,duty,\n"
                "       QORGPIOInit, QORGPIODeInit, QORGPO:kind,pin,level, QORGPI:kind,pin[,null], "
                "Sleep:ms\n",
                argv[i]);
            // Exit code 2 marks a usage error; 0 means every call was made.
            return 2;
        }
    }
    for (const Call& call : calls)
        Make(call);
    return 0;
}
