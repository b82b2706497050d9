/*
 * Records calls to the GPIO library and to selected user32 functions in one shared log, and gives
 * QORGPI scripted input bytes. Recording's constructor clears the log and the inputs, then patches
 * four user32 imports so each replacement logs and forwards to the original saved in a global;
 * destroying it releases the patch objects. The extern "C" QOR functions log each call, and QORGPI
 * then writes the byte set by SetInput for its pin unless that value is the leave-alone marker.
 * TakeLog and Only let tests take the log and filter it by prefix.
 */
#include "gpio_recorder.h"

#include "devices/gpio_device.h"

#include <array>

namespace gpio_recorder {
namespace {

// One slot for every value an unsigned char pin can take, so any pin indexes in range.
std::array<int, 256> g_inputs;

// Each original is stored by Patch before any replacement can run, and every replacement forwards
// through it.
decltype(&::SendMessageW) g_sendMessage = nullptr;
decltype(&::EnableWindow) g_enableWindow = nullptr;
decltype(&::SetTimer) g_setTimer = nullptr;
decltype(&::KillTimer) g_killTimer = nullptr;

void Add(std::string entry) {
    Log().push_back(std::move(entry));
}

std::string ControlId(HWND hWnd) {
    return std::to_string(::GetDlgCtrlID(hWnd));
}

LRESULT WINAPI RecordSendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only WM_SETICON and BM_SETCHECK are logged; every message, logged or not, is passed on to
    // the original.
    if (message == WM_SETICON)
        Add(std::string("WM_SETICON ") + (wParam == ICON_BIG ? "big" : "small") +
            (lParam ? "" : " (no icon)"));
    else if (message == BM_SETCHECK)
        Add("BM_SETCHECK " + ControlId(hWnd) + " " + std::to_string(wParam));
    return g_sendMessage(hWnd, message, wParam, lParam);
}

BOOL WINAPI RecordEnableWindow(HWND hWnd, BOOL enable) {
    Add("EnableWindow " + ControlId(hWnd) + " " + std::to_string(enable));
    return g_enableWindow(hWnd, enable);
}

// Thread timers (no window) belong to the tests' own scripts.
UINT_PTR WINAPI RecordSetTimer(HWND hWnd, UINT_PTR id, UINT elapse, TIMERPROC callback) {
    // Calls without a window, such as ModalScript's thread timer, are forwarded without being
    // logged.
    if (hWnd != nullptr)
        Add("SetTimer " + std::to_string(id) + " " + std::to_string(elapse) +
            (callback ? " (callback)" : ""));
    return g_setTimer(hWnd, id, elapse, callback);
}

BOOL WINAPI RecordKillTimer(HWND hWnd, UINT_PTR id) {
    // The original runs first so the entry can record whether a timer was found.
    const BOOL killed = g_killTimer(hWnd, id);
    if (hWnd != nullptr)
        Add("KillTimer " + std::to_string(id) + (killed ? "" : " (none)"));
    return killed;
}

// Saves the patched import's original pointer into the caller's global, cast back to the
// function's own type, before handing the patch to Recording.
template <class Function>
std::unique_ptr<ImportPatch> Patch(const char* name, Function replacement, Function& original) {
    auto patch =
        std::make_unique<ImportPatch>(nullptr, "user32.dll", name, reinterpret_cast<void*>(replacement));
    original = reinterpret_cast<Function>(patch->Original());
    return patch;
}

} // namespace

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Swapping leaves the shared log empty and hands back its entries without copying them.
std::vector<std::string> TakeLog() {
    std::vector<std::string> log;
    log.swap(Log());
    return log;
}

// The break keeps an entry at most once even when several prefixes match it, and log order is
// kept.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::vector<std::string>& prefixes) {
    std::vector<std::string> kept;
    for (const std::string& entry : log)
        for (const std::string& prefix : prefixes)
            if (entry.compare(0, prefix.size(), prefix) == 0) {
                kept.push_back(entry);
                break;
            }
    return kept;
}

void SetInput(unsigned char pin, int value) {
    g_inputs[pin] = value;
}

Recording::Recording() {
    Log().clear();
    // Unset inputs read 0 until a test calls SetInput.
    g_inputs.fill(kUnsetInput);
    m_patches.push_back(Patch("SendMessageW", &RecordSendMessage, g_sendMessage));
    m_patches.push_back(Patch("EnableWindow", &RecordEnableWindow, g_enableWindow));
    m_patches.push_back(Patch("SetTimer", &RecordSetTimer, g_setTimer));
    m_patches.push_back(Patch("KillTimer", &RecordKillTimer, g_killTimer));
}

Recording::~Recording() {
    m_patches.clear();
}

bool Recording::Installed() const {
    for (const auto& patch : m_patches)
        if (!patch->Installed())
            return false;
    return true;
}

} // namespace gpio_recorder

using gpio_recorder::Log;

extern "C" {

void __cdecl QORGPIOInit(void) {
    Log().push_back("QORGPIOInit");
}

void __cdecl QORGPIODeInit(void) {
    Log().push_back("QORGPIODeInit");
}

void __cdecl QORGPO(unsigned char kind, unsigned char pin, unsigned char level) {
    Log().push_back("QORGPO " + std::to_string(kind) + " " + std::to_string(pin) + " " +
                    std::to_string(level));
}

void __cdecl QORGPI(unsigned char kind, unsigned char pin, unsigned char* pValue) {
    Log().push_back("QORGPI " + std::to_string(kind) + " " + std::to_string(pin));
    const int value = gpio_recorder::g_inputs[pin];
    // The marker -1 leaves the caller's byte untouched; any other value is narrowed to a byte, so
    // 255 reads back as 255.
    if (value != gpio_recorder::kLeavesByteAlone)
        *pValue = static_cast<unsigned char>(value);
}

} // extern "C"
