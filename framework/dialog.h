#pragma once
// CDialog: a dialog built from a template in the resource module and run modally by the framework's
// own loop, so that a dialog created visible may hide itself at once and stay hidden.

#include "framework/wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Runs the dialog and gives the value passed to EndDialog, or -1 when it cannot be created.
    virtual INT_PTR DoModal();
    virtual BOOL OnInitDialog();
    void EndDialog(int result);

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

protected:
    virtual void OnOK();
    virtual void OnCancel();
    void OnPaint() { Default(); }
    // F1: the dialog manager's WM_HELP becomes the command ID_HELP, which the application handles.
    LRESULT OnHelpRequest(WPARAM wParam, LPARAM lParam);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    friend class CreationHook;
    void AttachCreated(HWND hWnd);
    HWND ModalOwner() const;
    void RunModalLoop();
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    bool m_endModal = false;
    INT_PTR m_modalResult = -1;
};
