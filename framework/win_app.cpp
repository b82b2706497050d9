/*
 * Keeps the one application object in a file-level pointer set by its constructor, and derives the
 * program name from the executable's path.
 */
#include "framework/win_app.h"

#include <string>

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
    if (g_app == this)
        g_app = nullptr;
}

const MessageMap* CWinApp::GetThisMessageMap() {
    static const MessageMap map(nullptr);
    return &map;
}

CWinApp* AfxGetApp() { return g_app; }

HINSTANCE AfxGetResourceHandle() { return ::GetModuleHandle(nullptr); }

LPCTSTR AfxGetAppName() {
    static const std::basic_string<TCHAR> name = [] {
        TCHAR path[MAX_PATH] = {};
        ::GetModuleFileName(nullptr, path, MAX_PATH);
        std::basic_string<TCHAR> file(path);
        // Example: a path ending in "\tool.exe" is cut after the last separator to "tool.exe",
        // then before the last dot to "tool". With no separator, npos + 1 wraps to 0 and nothing
        // is erased.
        file.erase(0, file.find_last_of(TEXT("\\/")) + 1);
        return file.substr(0, file.find_last_of(TEXT('.')));
    }();
    return name.c_str();
}

void AfxEnableControlContainer(COccManager*) {}
