/*
 * Keeps one notification-area record per dialog and drives it from window messages. The
 * constructor and the SetTray functions fill the record, OnCreate binds it to the window, and a
 * minimize system command adds the icon and hides the window. The shell then reports mouse
 * activity through the callback message, which is routed to overridable handlers; a left double
 * click deletes the icon and shows the window again. m_bIconShown records whether the shell holds
 * the icon, and OnDestroy removes it only in that case.
 */
#include "traydialog/tray_dialog.h"

#include "framework/win_app.h"

#include <cstring>

namespace {
constexpr UINT kIconId = 1;
}

#if !defined(_WIN64)
static_assert(sizeof(NOTIFYICONDATAA) == 508, "the shell expects the full 32-bit record");
#endif

// The record starts value-initialized and only the callback flag is set, so until SetTrayIcon or
// SetTrayTip run, NIM_ADD passes just the callback message.
CTrayDialog::CTrayDialog(UINT templateId, CWnd*)
    : CDialog(templateId), m_bHideOnMinimize(TRUE), m_bIconShown(FALSE), m_nid() {
    m_nid.cbSize = sizeof(NOTIFYICONDATAA);
    m_nid.hWnd = nullptr;
    m_nid.uID = kIconId;
    m_nid.uFlags = NIF_MESSAGE;
    m_nid.uCallbackMessage = WM_ICONNOTIFY;
}

// Leaves the notification area alone: the icon goes with the window (OnDestroy).
CTrayDialog::~CTrayDialog() = default;

const MessageMap* CTrayDialog::GetThisMessageMap() {
    static const MessageMapEntry entries[] = {
        msg::Create<&CTrayDialog::OnCreate>(),
        msg::Destroy<&CTrayDialog::OnDestroy>(),
        msg::SysCommand<&CTrayDialog::OnSysCommand>(),
        msg::Message<&CTrayDialog::OnIconNotify>(WM_ICONNOTIFY),
    };
    // Messages not listed fall through to the CDialog map given as the base.
    static const MessageMap map(CDialog::GetThisMessageMap(), entries);
    return &map;
}

void CTrayDialog::SetTrayIcon(UINT iconId) {
    HICON icon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(iconId));
    // A failed load leaves the record untouched, so an icon set earlier stays in use.
    if (icon == nullptr)
        return;
    m_nid.hIcon = icon;
    m_nid.uFlags |= NIF_ICON;
}

void CTrayDialog::SetTrayTip(LPCSTR tip) {
    // A longer tip is cut short: the record holds 127 characters and the terminating zero.
    const size_t length = ::strnlen(tip, sizeof m_nid.szTip - 1);
    std::memcpy(m_nid.szTip, tip, length);
    m_nid.szTip[length] = '\0';
    m_nid.uFlags |= NIF_TIP;
}

// A menu set again replaces the one held; one that does not load leaves it as it was.
void CTrayDialog::SetTrayMenu(UINT menuId) {
    HMENU menu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(menuId));
    if (menu == nullptr)
        return;
    // The held menu is destroyed before the freshly loaded handle is attached.
    m_menuTray.DestroyMenu();
    m_menuTray.Attach(menu);
}

int CTrayDialog::OnCreate(LPCREATESTRUCT createStruct) {
    if (CDialog::OnCreate(createStruct) == -1)
        return -1;
    // The handle exists only from here on; before creation hWnd stays null, which OnDestroy
    // checks.
    m_nid.hWnd = m_hWnd;
    m_nid.uID = kIconId;
    return 0;
}

void CTrayDialog::OnDestroy() {
    CDialog::OnDestroy();
    if (m_nid.hWnd != nullptr && m_nid.uID != 0 && m_bIconShown)
        ::Shell_NotifyIconA(NIM_DELETE, &m_nid);
}

void CTrayDialog::OnSysCommand(UINT nID, LPARAM lParam) {
    (void)lParam;
    // The low four bits of a system command are masked off before comparing; any other command, or
    // every command when hiding is off, gets default handling.
    if (!m_bHideOnMinimize || (nID & 0xFFF0) != SC_MINIMIZE) {
        Default();
        return;
    }
    // Hide behind the icon instead of minimizing; when the shell refuses the icon, stay as we are.
    if (!m_bIconShown && ::Shell_NotifyIconA(NIM_ADD, &m_nid)) {
        // While the icon is shown, a further minimize does nothing at all.
        m_bIconShown = TRUE;
        ShowWindow(SW_HIDE);
    }
}

LRESULT CTrayDialog::OnIconNotify(WPARAM wParam, LPARAM lParam) {
    UpdateData(TRUE);
    // The shell passes the icon's uID in wParam and the mouse message in lParam.
    if (wParam != kIconId)
        return 0;

    using Operation = void (CTrayDialog::*)(CPoint);
    // Each mouse message maps to one handler through a member pointer, so a single cursor lookup
    // serves them all.
    Operation operation = nullptr;
    switch (lParam) {
    case WM_MOUSEMOVE:
        operation = &CTrayDialog::OnIconMouseMove;
        break;
    case WM_LBUTTONDOWN:
        operation = &CTrayDialog::OnIconLButtonDown;
        break;
    case WM_LBUTTONDBLCLK:
        operation = &CTrayDialog::OnIconLButtonDblClk;
        break;
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU:
        operation = &CTrayDialog::OnIconRButtonDown;
        break;
    case WM_RBUTTONDBLCLK:
        operation = &CTrayDialog::OnIconRButtonDblClk;
        break;
    default: // button releases and anything else
        break;
    }
    if (operation != nullptr) {
        CPoint pt;
        if (!::GetCursorPos(&pt))
            pt = CPoint(0, 0);
        (this->*operation)(pt);
    }
    return 1;
}

void CTrayDialog::OnIconLButtonDown(CPoint) {}

void CTrayDialog::OnIconLButtonDblClk(CPoint) {
    if (!m_bHideOnMinimize || !m_bIconShown)
        return;
    // The window is shown only if the shell accepts the delete; on failure both stay as they are.
    if (::Shell_NotifyIconA(NIM_DELETE, &m_nid)) {
        m_bIconShown = FALSE;
        ShowWindow(SW_SHOW);
    }
}

void CTrayDialog::OnIconRButtonDown(CPoint pt) {
    SetForegroundWindow();
    // Without a popup at index 0 no menu appears, but the null message is still posted.
    if (CMenu* popup = m_menuTray.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_RIGHTBUTTON, pt.x, pt.y, this);
    // Lets the menu close properly when the user clicks elsewhere.
    ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
}

void CTrayDialog::OnIconRButtonDblClk(CPoint) {}

void CTrayDialog::OnIconMouseMove(CPoint) {}
