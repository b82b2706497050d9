/*
 * Routes window messages to C++ objects. Attach records an object in a handle-keyed permanent map,
 * and SubclassAttached points the window at FrameworkWindowProc. That procedure finds the object,
 * stacks the message for Default, and calls WindowProc, which tries the message map, then the
 * application for unhandled commands, then the previous procedure. FromHandle makes temporary
 * wrappers for unattached handles, which DeleteTempMap prunes once their windows are gone. At
 * WM_NCDESTROY the previous procedure is restored and the object is detached.
 */
#include "framework/wnd.h"

#include "framework/data_exchange.h"
#include "framework/menu.h"
#include "framework/win_app.h"

#include <unordered_map>
#include <vector>

namespace {

// Objects that own their window: attached by Attach, dropped by Detach or at WM_NCDESTROY.
std::unordered_map<HWND, CWnd*>& PermanentMap() {
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

// Objects made for windows that nobody attached (GetDlgItem of an unbound control, say).
std::unordered_map<HWND, std::unique_ptr<CWnd>>& TemporaryMap() {
    static std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

// The message each window procedure on the stack is handling, for Default().
struct CurrentMessage {
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<CurrentMessage>& MessageStack() {
    static std::vector<CurrentMessage> stack;
    return stack;
}

// A WM_COMMAND from a menu or accelerator has lParam 0; only a control's carries its handle.
bool IsControlNotification(UINT message, LPARAM lParam) {
    return (message == WM_COMMAND && lParam != 0) || message == WM_NOTIFY;
}

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (m_hWnd == nullptr)
        return;
    // Restoring the previous procedure lets a surviving window keep its own behaviour. Otherwise
    // it would stay on FrameworkWindowProc, which falls back to plain DefWindowProc for an
    // unmapped handle.
    if (m_superProc != nullptr && ::IsWindow(m_hWnd))
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
    Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    const auto found = PermanentMap().find(hWnd);
    return found != PermanentMap().end() ? found->second : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (hWnd == nullptr)
        return nullptr;
    if (CWnd* permanent = FromHandlePermanent(hWnd))
        return permanent;
    // operator[] inserts an empty pointer on the first lookup, which is filled below. Later
    // lookups return the same object until DeleteTempMap drops it.
    std::unique_ptr<CWnd>& temporary = TemporaryMap()[hWnd];
    if (!temporary) {
        temporary = std::make_unique<CWnd>();
        temporary->m_hWnd = hWnd;
    }
    return temporary.get();
}

void CWnd::DeleteTempMap() {
    auto& map = TemporaryMap();
    for (auto entry = map.begin(); entry != map.end();) {
        if (::IsWindow(entry->first)) {
            ++entry;
        } else {
            // Clearing the handle first makes the object's destructor return early instead of
            // detaching or restoring a dead window.
            entry->second->m_hWnd = nullptr;
            entry = map.erase(entry);
        }
    }
}

BOOL CWnd::Attach(HWND hWnd) {
    if (hWnd == nullptr || m_hWnd != nullptr)
        return FALSE;
    m_hWnd = hWnd;
    PermanentMap()[hWnd] = this;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    if (hWnd != nullptr) {
        const auto found = PermanentMap().find(hWnd);
        // Only an entry that points to this object is erased, so a handle re-attached by another
        // object keeps that registration.
        if (found != PermanentMap().end() && found->second == this)
            PermanentMap().erase(found);
    }
    m_hWnd = nullptr;
    m_superProc = nullptr;
    return hWnd;
}

void CWnd::SubclassAttached() {
    // SetWindowLongPtr returns the previous procedure, which is saved so DefWindowProc and the
    // WM_NCDESTROY step can hand messages back to it.
    m_superProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FrameworkWindowProc)));
}

void CWnd::GetWindowText(CString& text) const {
    // The extra element holds the terminating zero.
    std::vector<TCHAR> buffer(static_cast<size_t>(::GetWindowTextLength(m_hWnd)) + 1);
    ::GetWindowText(m_hWnd, buffer.data(), static_cast<int>(buffer.size()));
    text = CString(buffer.data());
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
    HMENU menu = ::GetSystemMenu(m_hWnd, revert);
    if (menu == nullptr)
        return nullptr;
    // One view is reused while the system returns the same handle. A null handle returns nullptr
    // and leaves the old view in place.
    if (!m_systemMenu || m_systemMenu->m_hMenu != menu)
        m_systemMenu = CMenu::MakeView(menu);
    return m_systemMenu.get();
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    struct ExchangeScope {
        int& depth;
        explicit ExchangeScope(int& d) : depth(d) { ++depth; }
        ~ExchangeScope() { --depth; }
    } scope(m_exchangeDepth);
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const CDataExchange::Failure&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

LRESULT CWnd::Default() {
    // Default must be called while a message is being dispatched; back() is the innermost message
    // being handled.
    const CurrentMessage& current = MessageStack().back();
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_superProc != nullptr)
        return ::CallWindowProc(m_superProc, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

const MessageMap* CWnd::GetThisMessageMap() {
    static const MessageMap map(nullptr);
    return &map;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // What the controls report while the data exchange writes or reads them is the exchange's own doing.
    if (m_exchangeDepth > 0 && IsControlNotification(message, lParam))
        return 0;
    if (const MessageMapEntry* entry = GetMessageMap()->Find(message, wParam, lParam))
        return entry->thunk(*this, wParam, lParam);
    // A command that no window handles goes to the application (ID_HELP, say).
    if (message == WM_COMMAND && lParam == 0) {
        if (CWinApp* app = AfxGetApp()) {
            if (const MessageMapEntry* entry = app->GetMessageMap()->Find(message, wParam, lParam))
                return entry->thunk(*app, wParam, lParam);
        }
    }
    return DefWindowProc(message, wParam, lParam);
}

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }

void CWnd::OnDestroy() { Default(); }

void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }

LRESULT CALLBACK FrameworkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (wnd == nullptr)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    // Each dispatch pushes before handling and pops after, so a nested SendMessage sees its own
    // message in Default and the outer one gets its entry back afterwards.
    MessageStack().push_back({hWnd, message, wParam, lParam});
    LRESULT result = 0;
    // No exception may unwind through the system's message dispatch.
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        result = 0;
    }
    MessageStack().pop_back();
    if (message == WM_NCDESTROY) {
        // The window is gone: the object forgets it and stops receiving its messages, and the
        // application no longer takes it for its main window (the object may go next).
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(wnd->m_superProc));
        if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == wnd)
            app->m_pMainWnd = nullptr;
        wnd->Detach();
    }
    return result;
}
