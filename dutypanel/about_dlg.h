#pragma once
// The about box, reached through the About item of the main dialog's system menu.

#include "traydialog/tray_dialog.h"

// A CTrayDialog that never sets an icon, tip or menu and is never minimized, so it never shows an icon.
class CAboutDlg : public CTrayDialog {
public:
    CAboutDlg();

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

private:
    void OnBnClickedOk();
};
