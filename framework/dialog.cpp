#include "framework/dialog.h"

#include "framework/win_app.h"

#include <commctrl.h>

// Attaches and subclasses the next window this thread creates, before it receives WM_NCCREATE,
// so that the dialog's own WM_CREATE reaches its message map.
class CreationHook {
public:
    explicit CreationHook(CDialog& dialog) {
        s_pending = &dialog;
        m_hook = ::SetWindowsHookEx(WH_CBT, &HookProc, nullptr, ::GetCurrentThreadId());
    }
    ~CreationHook() {
        ::UnhookWindowsHookEx(m_hook);
        s_pending = nullptr;
    }
    CreationHook(const CreationHook&) = delete;
    CreationHook& operator=(const CreationHook&) = delete;

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND && s_pending != nullptr && IsDialogWindow(reinterpret_cast<HWND>(wParam))) {
            CDialog* dialog = s_pending;
            s_pending = nullptr;
            dialog->AttachCreated(reinterpret_cast<HWND>(wParam));
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // The system may create windows of its own first (an input-method window, say).
    static bool IsDialogWindow(HWND hWnd) {
        TCHAR className[16] = {};
        ::GetClassName(hWnd, className, 16);
        return ::lstrcmp(className, TEXT("#32770")) == 0;
    }

    HHOOK m_hook = nullptr;
    static inline CDialog* s_pending = nullptr;
};

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

const MessageMap* CDialog::GetThisMessageMap() {
    static const MessageMapEntry entries[] = {
        msg::Command<&CDialog::OnOK>(IDOK),
        msg::Command<&CDialog::OnCancel>(IDCANCEL),
        msg::Message<&CDialog::OnHelpRequest>(WM_HELP),
    };
    static const MessageMap map(CWnd::GetThisMessageMap(), entries);
    return &map;
}

void CDialog::AttachCreated(HWND hWnd) {
    Attach(hWnd);
    SubclassAttached();
}

HWND CDialog::ModalOwner() const {
    if (m_pParentWnd != nullptr)
        return m_pParentWnd->m_hWnd;
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd != nullptr && app->m_pMainWnd != this)
        return app->m_pMainWnd->m_hWnd;
    return nullptr;
}

INT_PTR CDialog::DoModal() {
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = ::FindResource(module, MAKEINTRESOURCE(m_nIDTemplate), RT_DIALOG);
    HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
    auto* dialogTemplate = loaded != nullptr ? static_cast<LPCDLGTEMPLATE>(::LockResource(loaded)) : nullptr;
    if (dialogTemplate == nullptr)
        return -1;

    // Templates may hold common controls (a trackbar, say), whose classes exist only once registered.
    static const BOOL commonControlsRegistered = [] {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
        return ::InitCommonControlsEx(&classes);
    }();
    (void)commonControlsRegistered;

    HWND owner = ModalOwner();
    const bool disableOwner = owner != nullptr && ::IsWindowEnabled(owner);
    if (disableOwner)
        ::EnableWindow(owner, FALSE);

    m_endModal = false;
    m_modalResult = -1;
    {
        CreationHook hook(*this);
        ::CreateDialogIndirectParam(module, dialogTemplate, owner, &DialogProc, 0);
    }
    if (m_hWnd != nullptr && !m_endModal)
        RunModalLoop();

    if (disableOwner)
        ::EnableWindow(owner, TRUE);
    if (m_hWnd != nullptr) {
        // Hand the activation back to the owner before the window goes, or it falls to another program.
        if (owner != nullptr && ::GetActiveWindow() == m_hWnd)
            ::SetActiveWindow(owner);
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        ::DestroyWindow(m_hWnd);
    }
    return m_modalResult;
}

void CDialog::RunModalLoop() {
    // The system's own dialog loop shows a dialog on idle even after it hid itself; this one shows
    // only a dialog whose template did not make it visible.
    bool showOnIdle = (GetStyle() & WS_VISIBLE) == 0;
    MSG message;
    while (!m_endModal && m_hWnd != nullptr) {
        if (!::PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            if (showOnIdle) {
                ShowWindow(SW_SHOWNORMAL);
                ::UpdateWindow(m_hWnd);
                showOnIdle = false;
            }
            CWnd::DeleteTempMap();
        }
        if (!::GetMessage(&message, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(message.wParam)); // leave the quit to the outer loop
            break;
        }
        if (!::IsDialogMessage(m_hWnd, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessage(&message);
        }
    }
}

void CDialog::EndDialog(int result) {
    m_modalResult = result;
    m_endModal = true;
    PostMessage(WM_NULL); // wakes the loop should this come from outside its dispatch
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::OnHelpRequest(WPARAM, LPARAM) {
    SendMessage(WM_COMMAND, ID_HELP);
    return TRUE;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    // Every other message went through the message map already; this only runs the set-up.
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* dialog = static_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    if (dialog == nullptr)
        return TRUE;
    try {
        return dialog->OnInitDialog();
    } catch (...) {
        return TRUE;
    }
}
