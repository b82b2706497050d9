#pragma once
// The application object: one global instance per program, found by the program's entry point.

#include "framework/message_map.h"

#include <windows.h>

class CWnd;
class COccManager; // hosting of ActiveX controls: none of these programs hosts any

// The command of a help request (F1).
constexpr UINT ID_HELP = 0xE146;

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Runs the program; FALSE means there is nothing left to run once it returns.
    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }

    // No help content ships with these programs, so a help request shows nothing.
    void OnHelp() {}

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;
};

class CWinAppEx : public CWinApp {
public:
    explicit CWinAppEx(BOOL resourceSmartUpdate = FALSE) { (void)resourceSmartUpdate; }
};

CWinApp* AfxGetApp();
// The module whose resources (templates, icons, menus, strings) the framework loads.
HINSTANCE AfxGetResourceHandle();
// The program's name, for the caption of the framework's own messages.
LPCTSTR AfxGetAppName();
void AfxEnableControlContainer(COccManager* manager = nullptr);
