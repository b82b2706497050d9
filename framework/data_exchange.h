#pragma once
// Dialog data exchange: DoDataExchange binds controls to members in both directions.

#include "framework/string.h"
#include "framework/wnd.h"

class CDataExchange {
public:
    // Thrown by Fail(); UpdateData catches it and returns FALSE.
    struct Failure {};

    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate; // TRUE: controls to members, FALSE: members to controls
    CWnd* m_pDlgWnd;

    // The control with this id, remembered as the one a later validation failure points at.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    HWND LastControl() const { return m_lastControl; }
    // Puts the focus on the last prepared control (selecting an edit's whole text) and stops the exchange.
    [[noreturn]] void Fail();

private:
    HWND m_lastControl = nullptr;
    bool m_lastIsEdit = false;
};

// Attaches the control to its member at the first exchange; later exchanges leave it attached.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// The radio group that begins at firstId, up to the next control with WS_GROUP, as the position of the
// checked button (-1 for none); controls in the group that are not radio buttons are not counted.
void DDX_Radio(CDataExchange* pDX, int firstId, int& value);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// Loading limits typing to maxChars; saving fails with the framework's message when the text is longer.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
