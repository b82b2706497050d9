#pragma once
// What the tests that start the real programs share: where the build put them, reading the files
// they write, and waiting for what they do.

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>

// The folder of this test program, which holds the build's programs and DLLs; ends with a separator.
inline std::string ProgramFolder() {
    char path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string file(path, length);
    return file.substr(0, file.find_last_of("\\/") + 1);
}

// The folder of the programs a run test starts: TAVU_PROGRAM_DIR when set (the 32-bit build's bin
// folder, whose programs find the 32-bit device DLLs beside them), else this test program's own.
inline std::string ProgramsFolder() {
    char folder[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableA("TAVU_PROGRAM_DIR", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return ProgramFolder();
    std::string path(folder, length);
    if (path.back() != '\\' && path.back() != '/')
        path += '\\';
    return path;
}

// A deadline for what a started program does, scaled by TAVU_PATIENCE_FACTOR (a whole number, 1
// when unset): an emulated 32-bit program takes minutes to show its first window.
inline DWORD Patience(DWORD milliseconds) {
    char factor[16];
    const DWORD length = ::GetEnvironmentVariableA("TAVU_PATIENCE_FACTOR", factor, sizeof factor);
    const unsigned long scale = length > 0 && length < sizeof factor ? std::strtoul(factor, nullptr, 10) : 1;
    return milliseconds * static_cast<DWORD>(scale > 0 ? scale : 1);
}

// The whole file, empty when it cannot be opened; the program writing it may still hold it open.
inline std::string ReadWholeFile(const std::string& path) {
    std::string text;
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    ::CloseHandle(file);
    return text;
}

// Polls the condition until it holds (true) or the time is up (false).
inline bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs) {
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (!condition()) {
        if (::GetTickCount64() > deadline)
            return false;
        ::Sleep(20);
    }
    return true;
}
