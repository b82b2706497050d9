#pragma once
// CWnd: a window object around an HWND, with its message map and the handle map that finds the
// object for a window.

#include "framework/message_map.h"
#include "framework/string.h"

#include <memory>

class CDataExchange;
class CMenu;

class CWnd : public CCmdTarget {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    // The object attached to a window, or a temporary one that stays valid while the window exists.
    static CWnd* FromHandle(HWND hWnd);
    // The object attached to a window, or nullptr.
    static CWnd* FromHandlePermanent(HWND hWnd);
    BOOL Attach(HWND hWnd);
    HWND Detach();

    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    void SetWindowText(LPCTSTR text) { ::SetWindowText(m_hWnd, text); }
    void GetWindowText(CString& text) const;
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_STYLE)); }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC callback) { return ::SetTimer(m_hWnd, id, elapse, callback); }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
    HICON SetIcon(HICON icon, BOOL bigIcon) {
        return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
    }
    // The system menu, or nullptr when the window has none; the object lives as long as this one.
    CMenu* GetSystemMenu(BOOL revert);

    // Moves data between the controls and the members (TRUE: controls to members, with validation).
    // Control notifications that the exchange causes are dropped while it runs.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Default processing of the message being handled.
    LRESULT Default();

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    int OnCreate(LPCREATESTRUCT createStruct);
    void OnDestroy();
    void OnHScroll(UINT code, UINT position, CWnd* scrollBar);

    // Routes all messages of the attached window through WindowProc.
    void SubclassAttached();
    // Drops the temporary objects of windows that no longer exist; run when the message queue is idle.
    static void DeleteTempMap();

private:
    friend LRESULT CALLBACK FrameworkWindowProc(HWND, UINT, WPARAM, LPARAM);

    WNDPROC m_superProc = nullptr;
    int m_exchangeDepth = 0;
    std::unique_ptr<CMenu> m_systemMenu;
};

// The window procedure of every subclassed window: finds the object and runs its WindowProc.
LRESULT CALLBACK FrameworkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

template <auto Handler> constexpr MessageMapEntry msg::HScroll() {
    static_assert(detail::kHasSignature<Handler, void(UINT, UINT, CWnd*)>, "WM_HSCROLL handler: void (UINT, UINT, CWnd*)");
    return {WM_HSCROLL, 0, 0, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT {
                (detail::Self<Handler>(target).*Handler)(LOWORD(wParam), HIWORD(wParam),
                                                         CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
                return 0;
            }};
}
