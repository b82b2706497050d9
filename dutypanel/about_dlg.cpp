/*
 * Wires the about box's OK button into a message map chained to the tray dialog's, and closes the
 * box through CDialog::OnOK.
 */
#include "about_dlg.h"

#include "resource.h"

CAboutDlg::CAboutDlg() : CTrayDialog(IDD_ABOUTBOX) {}

const MessageMap* CAboutDlg::GetThisMessageMap() {
    static const MessageMapEntry entries[] = {
        msg::ControlNotification<&CAboutDlg::OnBnClickedOk>(BN_CLICKED, IDOK),
    };
    static const MessageMap map(CTrayDialog::GetThisMessageMap(), entries);
    return &map;
}

void CAboutDlg::OnBnClickedOk() {
    CDialog::OnOK();
}
