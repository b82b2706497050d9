#include "pwm_sample_app.h"

#include "pwm_sample_dlg.h"

C_PWM_SampleApp theApp;

C_PWM_SampleApp::C_PWM_SampleApp() : CWinAppEx(TRUE) {}

const MessageMap* C_PWM_SampleApp::GetThisMessageMap() {
    static const MessageMapEntry entries[] = {
        msg::Command<&CWinApp::OnHelp>(ID_HELP),
    };
    static const MessageMap map(CWinAppEx::GetThisMessageMap(), entries);
    return &map;
}

// Returns FALSE: once the dialog has ended there is nothing left to run.
BOOL C_PWM_SampleApp::InitInstance() {
    AfxEnableControlContainer();

    C_PWM_SampleDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();

    return FALSE;
}
