// DutyPanel's resources as the 32-bit build carries them, read from the file named by TAVU_CHECKED_EXE.
#include "../support/resource_check.h"

#include <commctrl.h>

#include <iterator>

using namespace resource_test;

namespace {

// Base style that every control row ORs in, so each control is expected as a visible child.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Frame style shared by both dialogs: the main dialog's frame adds WS_VISIBLE to it, and the about
// box takes it unchanged.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;

// One row per control in template order: id, class, text, x, y, width, height, style, extended style.
// Template order is tab order and the radio group's walk: the five radios and the slider, up to
// IDC_STATIC_DUTY, which starts the next group.
const std::vector<ExpectedControl> kMainDialogControls = {
    {1000, L"button", L"0%", 69, 42, 35, 10, kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0},
    {1001, L"button", L"25%", 105, 42, 35, 10, kChild | BS_AUTORADIOBUTTON, 0},
    {1008, L"button", L"50%", 141, 42, 35, 10, kChild | BS_AUTORADIOBUTTON, 0},
    {1009, L"button", L"75%", 179, 42, 35, 10, kChild | BS_AUTORADIOBUTTON, 0},
    {1010, L"button", L"100%", 217, 42, 35, 10, kChild | BS_AUTORADIOBUTTON, 0},
    {1018, L"msctls_trackbar32", L"", 66, 60, 182, 12, kChild | TBS_BOTH | TBS_NOTICKS | WS_TABSTOP,
     WS_EX_STATICEDGE},
    {1019, L"static", L"100%", 12, 60, 38, 11, kChild | SS_CENTER | WS_BORDER | WS_GROUP, WS_EX_STATICEDGE},
    {1022, L"combobox", L"", 66, 25, 66, 58, kChild | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 0},
    {-1, L"static", L"PWM frequency", 7, 25, 51, 8, kChild | SS_LEFT, 0},
    {1023, L"button", L"PWM Enable", 138, 6, 55, 10, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {-1, L"static", L"PWM Port", 7, 6, 36, 8, kChild | SS_LEFT, 0},
    {1024, L"combobox", L"", 66, 6, 66, 58, kChild | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 0},
    {-1, L"static", L"PWM Dyty Cycle", 7, 42, 54, 8, kChild | SS_LEFT, 0},
    {1025, L"edit", L"", 138, 25, 108, 13,
     kChild | ES_NUMBER | ES_AUTOHSCROLL | ES_WANTRETURN | WS_BORDER | WS_TABSTOP, WS_EX_RIGHT},
};

// About box rows in template order; the icon row's text refers to 128, the same number as the icon
// group checked by ProgramIconIs32And16PixelsIn16Colours.
const std::vector<ExpectedControl> kAboutBoxControls = {
    {-1, L"static", L"#128", 14, 14, 20, 20, kChild | SS_ICON, 0},
    {-1, L"static", L"DutyPanel, Version 1.2.0", 41, 10, 156, 8, kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP,
     0},
    {-1, L"static", nullptr, 41, 20, 167, 19, kChild | SS_LEFT | WS_GROUP, 0}, // the notice line
    {IDOK, L"button", L"OK", 158, 41, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0},
};

class DutyPanelResources : public ResourceTest {};

// Each resource's whole list of languages is compared with a list of one, so a missing resource
// and an extra copy in a second language both fail.
TEST_F(DutyPanelResources, EachResourceExistsOnceInUsEnglish) {
    struct Row {
        LPCWSTR type;
        LPCWSTR name;
        const char* what;
    };
    // String ids are stored in blocks of sixteen, with id n in block n / 16 + 1, so string 101
    // lives in block 7 (101 / 16 is 6, plus 1).
    const Row rows[] = {
        {kRtDialog, MAKEINTRESOURCEW(102), "main dialog"},
        {kRtDialog, MAKEINTRESOURCEW(100), "about box"},
        {kAfxDialogLayout, MAKEINTRESOURCEW(102), "main dialog layout"},
        {kAfxDialogLayout, MAKEINTRESOURCEW(100), "about box layout"},
        {kRtMenu, MAKEINTRESOURCEW(130), "tray menu"},
        {kRtString, MAKEINTRESOURCEW(101 / 16 + 1), "string block of 101"},
        {kRtGroupIcon, MAKEINTRESOURCEW(128), "program icon"},
        {kRtManifest, MAKEINTRESOURCEW(1), "manifest"},
        {kRtVersion, MAKEINTRESOURCEW(1), "version block"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ResourceLanguages(row.type, row.name), std::vector<WORD>{kEnglishUs}) << row.what;
}

TEST_F(DutyPanelResources, MainDialogTemplate) {
    std::optional<DialogTemplate> dialog = Dialog(102);
    ASSERT_TRUE(dialog.has_value()) << "no extended template 102";
    // The main dialog is expected visible at creation, with WS_EX_APPWINDOW, a size of 255 by 80
    // dialog units and the caption DutyPanel.
    ExpectDialogFrame(*dialog, {kDialogStyle | WS_VISIBLE, WS_EX_APPWINDOW, 255, 80, L"DutyPanel"});

    // Rows are matched in template order, so moving a control in the template changes its tab
    // order and its place in the radio group's walk, and that fails here.
    ExpectControls(*dialog, kMainDialogControls);
}

TEST_F(DutyPanelResources, AboutBoxTemplate) {
    std::optional<DialogTemplate> dialog = Dialog(100);
    ASSERT_TRUE(dialog.has_value()) << "no extended template 100";
    // No minimize box and not visible at creation.
    ExpectDialogFrame(*dialog, {kDialogStyle, 0, 215, 62, L"About DutyPanel"});

    ExpectControls(*dialog, kAboutBoxControls);
}

TEST_F(DutyPanelResources, BothDialogsHaveAnEmptyLayout) {
    // Both dialog ids get the same check: a two-byte layout resource whose bytes are both zero,
    // which the OR below tests at once.
    for (int id : {102, 100}) {
        Bytes layout = ResourceBytes(kAfxDialogLayout, MAKEINTRESOURCEW(id), kEnglishUs);
        ASSERT_NE(layout.data, nullptr) << "dialog " << id;
        ASSERT_EQ(layout.size, 2u) << "dialog " << id;
        EXPECT_EQ(layout.data[0] | layout.data[1], 0) << "dialog " << id;
    }
}

TEST_F(DutyPanelResources, TrayMenuHoldsTheFiveDutyCommandsAndASeparator) {
    Bytes resource = ResourceBytes(kRtMenu, MAKEINTRESOURCEW(130), kEnglishUs);
    ASSERT_NE(resource.data, nullptr) << "no menu 130";
    // LoadMenuIndirectW builds a live menu from the raw resource bytes so its items can be read
    // with the menu API; DestroyMenu at the end frees it.
    HMENU menu = LoadMenuIndirectW(resource.data);
    ASSERT_NE(menu, nullptr);

    wchar_t text[64] = {};
    ASSERT_EQ(GetMenuItemCount(menu), 1);
    GetMenuStringW(menu, 0, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"DutyPanel");
    HMENU popup = GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr) << "item 0 is no popup";

    struct Item {
        UINT id;
        const wchar_t* text; // nullptr: a separator
    };
    // Popup items by position, with ids rising one by one; the separator row has id 0 and no text.
    const Item expected[] = {
        {32778, L"Duty Cycle 0%"},  {32779, L"Duty Cycle 25%"},  {32780, L"Duty Cycle 50%"},
        {32781, L"Duty Cycle 75%"}, {32782, L"Duty Cycle 100%"}, {0, nullptr},
    };
    ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(std::size(expected)));
    for (UINT i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("item #" + std::to_string(i + 1));
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = 64;
        // Cleared before each call so that an item that returns no string, such as the separator,
        // compares as empty and not with the previous item's text.
        text[0] = 0;
        ASSERT_TRUE(GetMenuItemInfoW(popup, i, TRUE, &info));
        // Checked both ways: a text item must not be a separator, and the separator row must be
        // one.
        EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, expected[i].text == nullptr);
        EXPECT_EQ(info.wID, expected[i].id);
        EXPECT_STREQ(text, expected[i].text ? expected[i].text : L"");
        if (expected[i].text) { // the menu loader may report a separator as grayed
            EXPECT_EQ(info.fState & (MFS_GRAYED | MFS_CHECKED), 0u)
                << "enabled and unchecked in the resource";
        }
        EXPECT_EQ(info.hSubMenu, nullptr);
    }
    DestroyMenu(menu);
}

TEST_F(DutyPanelResources, AboutItemString) {
    wchar_t text[64] = {};
    // LoadStringW returns the number of characters copied, or 0 when string 101 is absent, so the
    // ASSERT stops before an empty buffer is compared.
    ASSERT_GT(LoadStringW(module(), 101, text, 64), 0);
    EXPECT_STREQ(text, L"&About DutyPanel...");
}

TEST_F(DutyPanelResources, ProgramIconIs32And16PixelsIn16Colours) {
    // Each pair is a size in pixels and a bit count: 32 and 16 pixels, each at 4 bits per pixel,
    // which is 16 colours.
    ExpectIconGroup(128, kEnglishUs, {{32, 4}, {16, 4}});
}

TEST_F(DutyPanelResources, ManifestAsksForAdministratorAndDpiAwarenessWithoutCommonControls6) {
    std::string manifest = Manifest();
    ASSERT_FALSE(manifest.empty()) << "no kRtManifest 1";
    std::string level = StartTag(manifest, "requestedExecutionLevel");
    EXPECT_EQ(Attribute(level, "level"), "requireAdministrator");
    EXPECT_EQ(Attribute(level, "uiAccess"), "false");
    EXPECT_EQ(ElementText(manifest, "dpiAware"), "true");
    // Two checks for one rule: no dependency start tag at all, and the common controls assembly
    // named nowhere in the text.
    EXPECT_EQ(StartTag(manifest, "dependency"), "");
    EXPECT_EQ(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
}

TEST_F(DutyPanelResources, VersionBlockIs120WithItsStrings) {
    VersionInfo info;
    ExpectFixedVersion(info, MAKELONG(2, 1), MAKELONG(0, 0));

    struct Row {
        const wchar_t* name;
        const wchar_t* value; // nullptr: any text, but some
    };
    const Row rows[] = {
        {L"FileDescription", L"DutyPanel"},  {L"FileVersion", L"1.2.0.0"},   {L"InternalName", L"DutyPanel"},
        {L"OriginalFilename", L"DutyPanel"}, {L"ProductName", L"DutyPanel"}, {L"ProductVersion", L"1.2.0.0"},
        {L"CompanyName", nullptr},           {L"LegalCopyright", nullptr},
    };
    for (const Row& row : rows) {
        std::optional<std::wstring> value = info.String(L"040904e4", row.name);
        // The ASSERT ends the test at the first missing name; rows with nullptr only need some
        // non-empty text.
        ASSERT_TRUE(value.has_value()) << Narrow(row.name) << " missing";
        if (row.value)
            EXPECT_EQ(*value, row.value) << Narrow(row.name);
        else
            EXPECT_FALSE(value->empty()) << Narrow(row.name);
    }
}

} // namespace
