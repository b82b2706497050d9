#pragma once
// CMenu: a menu handle; an owning CMenu destroys its menu when it is destroyed.

#include "framework/wnd.h"

#include <memory>
#include <vector>

class CMenu {
public:
    CMenu() = default;
    ~CMenu() { DestroyMenu(); }
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // A CMenu that works on a menu somebody else owns (a submenu, the system menu).
    static std::unique_ptr<CMenu> MakeView(HMENU menu);

    HMENU m_hMenu = nullptr;

    BOOL LoadMenu(UINT id);
    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL DestroyMenu();

    // The popup at a position, or nullptr; the object lives as long as this one.
    CMenu* GetSubMenu(int position) const;
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr) const {
        return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner->m_hWnd, rect);
    }
    // With MF_BYCOMMAND the item is found anywhere in the menu, its popups included.
    DWORD CheckMenuItem(UINT id, UINT check) { return ::CheckMenuItem(m_hMenu, id, check); }
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr) {
        return ::AppendMenu(m_hMenu, flags, id, text);
    }

private:
    bool m_owner = true;
    mutable std::vector<std::unique_ptr<CMenu>> m_subMenus;
};
