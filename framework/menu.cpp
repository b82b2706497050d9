/*
 * Wraps a menu handle with an ownership flag: LoadMenu and Attach take ownership, MakeView does
 * not, and DestroyMenu destroys the handle only when it is owned. GetSubMenu hands out non-owning
 * views cached in m_subMenus, and Detach clears that cache so the views do not outlive the handle
 * they describe.
 */
#include "framework/menu.h"

#include "framework/win_app.h"

std::unique_ptr<CMenu> CMenu::MakeView(HMENU menu) {
    auto view = std::make_unique<CMenu>();
    view->m_hMenu = menu;
    view->m_owner = false;
    return view;
}

BOOL CMenu::LoadMenu(UINT id) { return Attach(::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(id))); }

BOOL CMenu::Attach(HMENU menu) {
    // Attaching fails on a null handle or when a handle is already held, so a held menu is never
    // silently replaced.
    if (menu == nullptr || m_hMenu != nullptr)
        return FALSE;
    m_hMenu = menu;
    m_owner = true;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    m_subMenus.clear();
    return menu;
}

BOOL CMenu::DestroyMenu() {
    if (m_hMenu == nullptr)
        return FALSE;
    HMENU menu = Detach();
    return m_owner ? ::DestroyMenu(menu) : TRUE;
}

CMenu* CMenu::GetSubMenu(int position) const {
    HMENU popup = m_hMenu != nullptr ? ::GetSubMenu(m_hMenu, position) : nullptr;
    if (popup == nullptr)
        return nullptr;
    // Repeated calls for the same popup return the same object, found by comparing handles in the
    // cache.
    for (const auto& sub : m_subMenus)
        if (sub->m_hMenu == popup)
            return sub.get();
    m_subMenus.push_back(MakeView(popup));
    return m_subMenus.back().get();
}
