#pragma once
// CTrayDialog: a dialog that lives in the notification area. A minimize hides it behind its icon,
// a left double click on the icon shows it again, and a right press pops up the tray menu.

#include "framework/dialog.h"
#include "framework/menu.h"
#include "framework/point.h"

#include <shellapi.h>

// The icon's callback message. It bears the number of DM_SETDEFID, which the dialog therefore never sees.
constexpr UINT WM_ICONNOTIFY = WM_USER + 1;

class CTrayDialog : public CDialog {
public:
    // The parent is not used: the framework picks the owner when the dialog runs.
    CTrayDialog(UINT templateId, CWnd* parent = nullptr);
    ~CTrayDialog() override;

    // These only prepare the icon's record and the menu; the shell sees them at the next minimize.
    void SetTrayIcon(UINT iconId);
    void SetTrayTip(LPCSTR tip);
    void SetTrayMenu(UINT menuId);

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

protected:
    // The mouse over the icon, with the cursor position in screen coordinates.
    virtual void OnIconLButtonDown(CPoint pt);
    virtual void OnIconLButtonDblClk(CPoint pt);
    virtual void OnIconRButtonDown(CPoint pt);
    virtual void OnIconRButtonDblClk(CPoint pt);
    virtual void OnIconMouseMove(CPoint pt);

    int OnCreate(LPCREATESTRUCT createStruct);
    void OnDestroy();
    void OnSysCommand(UINT nID, LPARAM lParam);
    LRESULT OnIconNotify(WPARAM wParam, LPARAM lParam);

    BOOL m_bHideOnMinimize;
    BOOL m_bIconShown;
    NOTIFYICONDATAA m_nid;
    CMenu m_menuTray;
};
