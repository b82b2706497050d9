// The small owners and values the dialogs use: menus, registry keys, strings.

#include "test_resource.h"

#include "framework/menu.h"
#include "framework/reg_key.h"
#include "framework/string.h"

#include <gtest/gtest.h>

namespace {

// MF_BYCOMMAND searches popups too, which is how the nested item is found from the top-level menu.
bool IsChecked(HMENU menu, UINT id) { return (::GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

// ID_ITEM_NESTED lies inside a popup and is still reached by command from the top-level menu;
// ID_ITEM_ONE is never touched and stays unchecked.
TEST(Menu, CheckMarksByCommandReachItemsInsidePopups) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    menu.CheckMenuItem(ID_ITEM_TWO, MF_BYCOMMAND | MF_CHECKED);
    menu.CheckMenuItem(ID_ITEM_NESTED, MF_BYCOMMAND | MF_CHECKED);
    EXPECT_TRUE(IsChecked(menu.m_hMenu, ID_ITEM_TWO));
    EXPECT_TRUE(IsChecked(menu.m_hMenu, ID_ITEM_NESTED));
    menu.CheckMenuItem(ID_ITEM_TWO, MF_BYCOMMAND | MF_UNCHECKED);
    EXPECT_FALSE(IsChecked(menu.m_hMenu, ID_ITEM_TWO));
    EXPECT_FALSE(IsChecked(menu.m_hMenu, ID_ITEM_ONE));
}

// The popup object is the same on repeated calls and wraps the handle Windows reports. Position 3
// and a menu never loaded both give null. Only the top-level handle is destroyed with the object.
TEST(Menu, OwnsItsMenuButNotItsSubmenus) {
    HMENU handle = nullptr;
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
        handle = menu.m_hMenu;
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ(::GetSubMenu(handle, 0), popup->m_hMenu);
        EXPECT_EQ(popup, menu.GetSubMenu(0));
        EXPECT_EQ(nullptr, menu.GetSubMenu(3));
    }
    EXPECT_FALSE(::IsMenu(handle)) << "destroyed with its object";

    CMenu empty;
    EXPECT_EQ(nullptr, empty.GetSubMenu(0));
}

// Created under HKEY_CURRENT_USER and deleted at the end of the registry test.
constexpr LPCTSTR kTestKey = TEXT("Software\\FrameworkTest");

// A failed Open keeps the key already held. A move leaves the source null, and the destination's
// destructor closes the handle, which RegQueryInfoKey then rejects.
TEST(RegKey, ClosesItsHandleAndKeepsItWhenAnotherOpenFails) {
    HKEY raw = nullptr;
    {
        CRegKey key;
        ASSERT_EQ(ERROR_SUCCESS, key.Create(HKEY_CURRENT_USER, kTestKey));
        raw = key.m_hKey;
        EXPECT_NE(ERROR_SUCCESS, key.Open(HKEY_CURRENT_USER, TEXT("Software\\FrameworkTest\\Missing")));
        EXPECT_EQ(raw, key.m_hKey) << "a failed open leaves the held key alone";
        // All 32 bits set, so a truncated or sign-changed round trip would show on reading back.
        EXPECT_EQ(ERROR_SUCCESS, key.SetDWORDValue(TEXT("Number"), 0xFFFFFFFFu));

        CRegKey moved(std::move(key));
        EXPECT_EQ(nullptr, key.m_hKey);
        EXPECT_EQ(raw, moved.m_hKey);
    }
    DWORD subkeys = 0;
    EXPECT_NE(ERROR_SUCCESS, ::RegQueryInfoKey(raw, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr))
        << "the handle was closed";

    // Opened read-only to check that the value written earlier survived the close.
    CRegKey reopened;
    ASSERT_EQ(ERROR_SUCCESS, reopened.Open(HKEY_CURRENT_USER, kTestKey, KEY_READ));
    DWORD type = 0, value = 0;
    ULONG size = sizeof value;
    EXPECT_EQ(ERROR_SUCCESS, reopened.QueryValue(TEXT("Number"), &type, &value, &size));
    EXPECT_EQ(DWORD(REG_DWORD), type);
    EXPECT_EQ(0xFFFFFFFFu, value);
    // Closed before deletion so no handle to the key remains open.
    reopened.Close();
    ::RegDeleteKey(HKEY_CURRENT_USER, kTestKey);
}

// "%d%%" gives "75%", 3 characters; the second format joins two 40-character strings and a dash,
// 81 in all. Loading a missing string id fails and leaves the text empty.
TEST(String, FormatsTextOfAnyLengthAndLoadsResources) {
    CString text;
    text.Format(TEXT("%d%%"), 75);
    EXPECT_EQ(CString(TEXT("75%")), text);
    EXPECT_EQ(3, text.GetLength());

    text.Format(TEXT("%s-%s"), TEXT("0123456789012345678901234567890123456789"),
                TEXT("0123456789012345678901234567890123456789"));
    EXPECT_EQ(81, text.GetLength());

    EXPECT_TRUE(text.LoadString(IDS_TEST_TEXT));
    EXPECT_EQ(CString(TEXT("Framework test text")), text);
    EXPECT_FALSE(text.LoadString(IDS_TEST_TEXT + 1));
    EXPECT_TRUE(text.IsEmpty());
}

} // namespace
