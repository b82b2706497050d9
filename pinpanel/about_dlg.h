#pragma once
// PinPanel's about box, opened from the system menu; its OK button ends it through CDialog::OnOK.

#include "framework/dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();
};
