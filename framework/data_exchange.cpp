/*
 * The exchange helpers that a DoDataExchange calls in order, each working in the direction
 * m_bSaveAndValidate picks. PrepareCtrl remembers each control it looks up, and whether it is an
 * edit, so that DDV_MaxChars and Fail act on the control of the DDX call just before them.
 */
#include "framework/data_exchange.h"

#include "framework/win_app.h"

HWND CDataExchange::PrepareCtrl(int id) {
    m_lastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    // Reset here so that a failure after a non-edit control does not send that control EM_SETSEL.
    m_lastIsEdit = false;
    return m_lastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND control = PrepareCtrl(id);
    m_lastIsEdit = true;
    return control;
}

void CDataExchange::Fail() {
    // Focus moves only during a save; a failure while loading just throws.
    if (m_bSaveAndValidate && m_lastControl != nullptr) {
        ::SetFocus(m_lastControl);
        if (m_lastIsEdit)
            ::SendMessage(m_lastControl, EM_SETSEL, 0, -1);
    }
    throw Failure{};
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (control.m_hWnd == nullptr)
        control.Attach(pDX->PrepareCtrl(id));
}

namespace {

bool IsRadioButton(HWND control) {
    return (::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

bool StartsGroup(HWND control) { return (::GetWindowLongPtr(control, GWL_STYLE) & WS_GROUP) != 0; }

} // namespace

void DDX_Radio(CDataExchange* pDX, int firstId, int& value) {
    HWND control = pDX->PrepareCtrl(firstId);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int position = 0;
    for (; control != nullptr; control = ::GetWindow(control, GW_HWNDNEXT)) {
        // At position 0 the WS_GROUP test is skipped, so the first control, which may start the
        // group itself, never ends the walk.
        if (position > 0 && StartsGroup(control))
            break;
        if (!IsRadioButton(control))
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = position;
        } else {
            ::SendMessage(control, BM_SETCHECK, position == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++position;
    }
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    CWnd* control = CWnd::FromHandle(pDX->PrepareEditCtrl(id));
    if (control == nullptr)
        return;
    CString current;
    control->GetWindowText(current);
    if (pDX->m_bSaveAndValidate)
        value = current;
    else if (current != value) // rewriting an unchanged text would only make the control flicker
        control->SetWindowText(value);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
    if (!pDX->m_bSaveAndValidate) {
        if (HWND control = pDX->LastControl())
            ::SendMessage(control, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
        return;
    }
    // With maxChars 5, a six-character text such as 123456 fails here, while five characters pass.
    if (value.GetLength() <= maxChars)
        return;
    CString message;
    message.Format(TEXT("Enter no more than %d characters."), maxChars);
    ::MessageBox(pDX->m_pDlgWnd->m_hWnd, message, AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}
