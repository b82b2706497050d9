#pragma once
// Message maps: one static table per window class, chained to its base class's table.
// Each entry is built from a member-function pointer by a helper below that checks the handler's
// signature at compile time and cracks WPARAM/LPARAM into its typed arguments, here and nowhere else.

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <type_traits>

struct MessageMap;

// Anything with a message map: windows, and the application for the commands no window handles.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    virtual const MessageMap* GetMessageMap() const = 0;
};

// Calls one handler on the object and gives back the message's result.
using MessageThunk = LRESULT (*)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry {
    UINT message;
    UINT code; // notification code of a WM_COMMAND or WM_NOTIFY entry
    UINT id;   // command or control id of a WM_COMMAND or WM_NOTIFY entry
    MessageThunk thunk;

    bool Matches(UINT msg, WPARAM wParam, LPARAM lParam) const {
        if (msg != message)
            return false;
        if (msg == WM_COMMAND)
            return code == HIWORD(wParam) && id == LOWORD(wParam);
        if (msg == WM_NOTIFY) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            return header != nullptr && code == header->code && id == header->idFrom;
        }
        return true;
    }
};

struct MessageMap {
    const MessageMap* base;
    const MessageMapEntry* begin;
    const MessageMapEntry* end;

    constexpr explicit MessageMap(const MessageMap* baseMap) : base(baseMap), begin(nullptr), end(nullptr) {}
    template <std::size_t N>
    constexpr MessageMap(const MessageMap* baseMap, const MessageMapEntry (&entries)[N])
        : base(baseMap), begin(entries), end(entries + N) {}

    // The entry for a message, searching this map first and then each base map in turn.
    const MessageMapEntry* Find(UINT msg, WPARAM wParam, LPARAM lParam) const {
        for (const MessageMap* map = this; map != nullptr; map = map->base)
            for (const MessageMapEntry* entry = map->begin; entry != map->end; ++entry)
                if (entry->Matches(msg, wParam, lParam))
                    return entry;
        return nullptr;
    }
};

namespace msg {
namespace detail {

template <class Member> struct MemberTraits;
template <class C, class R, class... Args> struct MemberTraits<R (C::*)(Args...)> {
    using Class = C;
    template <class Signature> struct With;
    template <class R2, class... Args2> struct With<R2(Args2...)> {
        using Type = R2 (C::*)(Args2...);
    };
};

template <auto Handler> using ClassOf = typename MemberTraits<decltype(Handler)>::Class;

template <auto Handler, class Signature>
constexpr bool kHasSignature =
    std::is_same_v<decltype(Handler),
                   typename MemberTraits<decltype(Handler)>::template With<Signature>::Type>;

// The map of a class is reached only for objects of that class, so the downcast is sound.
template <auto Handler> auto& Self(CCmdTarget& target) { return static_cast<ClassOf<Handler>&>(target); }

template <auto Handler> constexpr MessageMapEntry NoArguments(UINT message, UINT code, UINT id) {
    static_assert(kHasSignature<Handler, void()>, "handler must be void ()");
    return {message, code, id, [](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT {
                (Self<Handler>(target).*Handler)();
                return 0;
            }};
}

} // namespace detail

// WM_CREATE: int OnCreate(LPCREATESTRUCT); -1 stops the creation.
template <auto Handler> constexpr MessageMapEntry Create() {
    static_assert(detail::kHasSignature<Handler, int(LPCREATESTRUCT)>, "WM_CREATE handler: int (LPCREATESTRUCT)");
    return {WM_CREATE, 0, 0, [](CCmdTarget& target, WPARAM, LPARAM lParam) -> LRESULT {
                return (detail::Self<Handler>(target).*Handler)(reinterpret_cast<LPCREATESTRUCT>(lParam));
            }};
}

// WM_DESTROY: void OnDestroy().
template <auto Handler> constexpr MessageMapEntry Destroy() { return detail::NoArguments<Handler>(WM_DESTROY, 0, 0); }

// WM_PAINT: void OnPaint().
template <auto Handler> constexpr MessageMapEntry Paint() { return detail::NoArguments<Handler>(WM_PAINT, 0, 0); }

// WM_CLOSE: void OnClose().
template <auto Handler> constexpr MessageMapEntry Close() { return detail::NoArguments<Handler>(WM_CLOSE, 0, 0); }

// WM_SYSCOMMAND: void OnSysCommand(UINT nID, LPARAM lParam).
template <auto Handler> constexpr MessageMapEntry SysCommand() {
    static_assert(detail::kHasSignature<Handler, void(UINT, LPARAM)>, "WM_SYSCOMMAND handler: void (UINT, LPARAM)");
    return {WM_SYSCOMMAND, 0, 0, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT {
                (detail::Self<Handler>(target).*Handler)(static_cast<UINT>(wParam), lParam);
                return 0;
            }};
}

// WM_QUERYDRAGICON: HCURSOR OnQueryDragIcon().
template <auto Handler> constexpr MessageMapEntry QueryDragIcon() {
    static_assert(detail::kHasSignature<Handler, HCURSOR()>, "WM_QUERYDRAGICON handler: HCURSOR ()");
    return {WM_QUERYDRAGICON, 0, 0, [](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT {
                return reinterpret_cast<LRESULT>((detail::Self<Handler>(target).*Handler)());
            }};
}

// WM_TIMER: void OnTimer(UINT_PTR nIDEvent).
template <auto Handler> constexpr MessageMapEntry Timer() {
    static_assert(detail::kHasSignature<Handler, void(UINT_PTR)>, "WM_TIMER handler: void (UINT_PTR)");
    return {WM_TIMER, 0, 0, [](CCmdTarget& target, WPARAM wParam, LPARAM) -> LRESULT {
                (detail::Self<Handler>(target).*Handler)(static_cast<UINT_PTR>(wParam));
                return 0;
            }};
}

// WM_HSCROLL: void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar); pScrollBar is the control the
// message comes from (a scroll bar or a trackbar), nullptr for the window's own scroll bar.
template <auto Handler> constexpr MessageMapEntry HScroll();

// WM_POWERBROADCAST: UINT OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData); the result is the message's.
template <auto Handler> constexpr MessageMapEntry PowerBroadcast() {
    static_assert(detail::kHasSignature<Handler, UINT(UINT, LPARAM)>, "WM_POWERBROADCAST handler: UINT (UINT, LPARAM)");
    return {WM_POWERBROADCAST, 0, 0, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT {
                return (detail::Self<Handler>(target).*Handler)(static_cast<UINT>(wParam), lParam);
            }};
}

// A user-defined message, uncracked: LRESULT OnMessage(WPARAM, LPARAM).
template <auto Handler> constexpr MessageMapEntry Message(UINT message) {
    static_assert(detail::kHasSignature<Handler, LRESULT(WPARAM, LPARAM)>, "message handler: LRESULT (WPARAM, LPARAM)");
    return {message, 0, 0, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT {
                return (detail::Self<Handler>(target).*Handler)(wParam, lParam);
            }};
}

// WM_COMMAND from a menu item (or a button's click, which carries the same code 0): void OnCommand().
template <auto Handler> constexpr MessageMapEntry Command(UINT id) {
    return detail::NoArguments<Handler>(WM_COMMAND, 0, id);
}

// WM_COMMAND with a control's notification code (BN_CLICKED, CBN_SELCHANGE, EN_CHANGE, ...): void OnNotify().
template <auto Handler> constexpr MessageMapEntry ControlNotification(UINT code, UINT id) {
    return detail::NoArguments<Handler>(WM_COMMAND, code, id);
}

// WM_NOTIFY from a control: void OnNotify(NMHDR*, LRESULT* pResult); the result starts at 0.
template <auto Handler> constexpr MessageMapEntry Notify(UINT code, UINT id) {
    static_assert(detail::kHasSignature<Handler, void(NMHDR*, LRESULT*)>, "WM_NOTIFY handler: void (NMHDR*, LRESULT*)");
    return {WM_NOTIFY, code, id, [](CCmdTarget& target, WPARAM, LPARAM lParam) -> LRESULT {
                LRESULT result = 0;
                (detail::Self<Handler>(target).*Handler)(reinterpret_cast<NMHDR*>(lParam), &result);
                return result;
            }};
}

} // namespace msg
