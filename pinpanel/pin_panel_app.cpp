#include "pinpanel/pin_panel_app.h"

#include "pinpanel/pin_panel_dlg.h"

C_GPIO_SampleApp::C_GPIO_SampleApp() : CWinAppEx(TRUE) {}

const MessageMap* C_GPIO_SampleApp::GetThisMessageMap() {
    static const MessageMapEntry entries[] = {
        msg::Command<&CWinApp::OnHelp>(ID_HELP),
    };
    static const MessageMap map(CWinAppEx::GetThisMessageMap(), entries);
    return &map;
}

BOOL C_GPIO_SampleApp::InitInstance() {
    AfxEnableControlContainer(nullptr);

    C_GPIO_SampleDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();

    // The dialog has ended: FALSE ends the program instead of running a message loop.
    return FALSE;
}
