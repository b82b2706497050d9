/*
 * Builds the about box from IDD_ABOUTBOX; its message map adds nothing to CDialog's.
 */
#include "pinpanel/about_dlg.h"

#include "pinpanel/resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

const MessageMap* CAboutDlg::GetThisMessageMap() {
    static const MessageMap map(CDialog::GetThisMessageMap());
    return &map;
}
