// PinPanel's resources as the 32-bit build carries them, read from the file named by TAVU_CHECKED_EXE.
#include "../support/resource_check.h"

using namespace resource_test;

namespace {

// kChild is the base of every control style; kDialogStyle includes DS_SETFONT, so the parsed
// templates carry the font fields.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;
constexpr DWORD kLabel = kChild | WS_GROUP | SS_LEFT;
// WS_GROUP on each High radio starts a new group that its Low partner joins, so each pin's two
// auto radios uncheck only each other.
constexpr DWORD kHigh = kChild | WS_GROUP | BS_AUTORADIOBUTTON; // starts the pair's group
constexpr DWORD kLow = kChild | BS_AUTORADIOBUTTON;

// One row per control in template order: id, class, text, x, y, width, height, style, extended style.
// The order fixes the radio groups; no radio is a tab stop, only the hidden "Update" button is.
const std::vector<ExpectedControl> kMainDialogControls = {
    {-1, L"static", L"GPO_61:", 12, 8, 30, 8, kLabel, 0},
    {-1, L"static", L"GPO_62:", 12, 26, 30, 8, kLabel, 0},
    {-1, L"static", L"GPI_54:", 161, 8, 27, 8, kLabel, 0},
    {-1, L"static", L"GPI_55:", 161, 26, 27, 8, kLabel, 0},
    {1000, L"button", L"High", 48, 7, 30, 10, kHigh, 0},
    {1001, L"button", L"Low", 84, 7, 29, 10, kLow, 0},
    {1002, L"button", L"High", 48, 25, 30, 10, kHigh, 0},
    {1003, L"button", L"Low", 84, 25, 29, 10, kLow, 0},
    {1008, L"button", L"High", 191, 7, 30, 10, kHigh, 0},
    {1009, L"button", L"Low", 227, 7, 29, 10, kLow, 0},
    {1010, L"button", L"High", 191, 25, 30, 10, kHigh, 0},
    {1011, L"button", L"Low", 227, 25, 29, 10, kLow, 0},
    {1016, L"button", L"Update", 114, 81, 42, 16, WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0},
    {-1, L"static", L"GPO_63:", 12, 44, 30, 8, kLabel, 0},
    {-1, L"static", L"GPO_64:", 12, 62, 30, 8, kLabel, 0},
    {-1, L"static", L"GPI_56", 161, 44, 25, 8, kLabel, 0},
    {-1, L"static", L"GPI_57:", 161, 62, 27, 8, kLabel, 0},
    {1004, L"button", L"High", 48, 43, 30, 10, kHigh, 0},
    {1005, L"button", L"Low", 84, 43, 29, 10, kLow, 0},
    {1006, L"button", L"High", 48, 61, 30, 10, kHigh, 0},
    {1007, L"button", L"Low", 84, 61, 29, 10, kLow, 0},
    {1012, L"button", L"High", 191, 43, 30, 10, kHigh, 0},
    {1013, L"button", L"Low", 227, 43, 29, 10, kLow, 0},
    {1014, L"button", L"High", 191, 61, 30, 10, kHigh, 0},
    {1015, L"button", L"Low", 227, 61, 29, 10, kLow, 0},
};

// "#128" is the ordinal form that the template parser gives an icon id, the same id as the group
// icon checked further down.
const std::vector<ExpectedControl> kAboutBoxControls = {
    {-1, L"static", L"#128", 14, 14, 20, 20, kChild | SS_ICON, 0},
    {-1, L"static", L"PinPanel, Version 1.1.0", 42, 14, 158, 8, kChild | WS_GROUP | SS_NOPREFIX, 0},
    {-1, L"static", nullptr, 42, 26, 158, 16, kChild | WS_GROUP, 0}, // the notice line
    {IDOK, L"button", L"OK", 150, 40, 50, 14, kChild | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
};

// Size and bits per pixel, in the group's order: 16 and 256 colours, then 32 bpp with the 256 one first.
const std::vector<ExpectedIcon> kIconImages = {{48, 4},  {32, 4},  {24, 4}, {16, 4},   {48, 8},
                                               {32, 8},  {24, 8},  {16, 8}, {256, 32}, {48, 32},
                                               {32, 32}, {24, 32}, {16, 32}};

// The fixture adds nothing of its own; ResourceTest supplies module(), Dialog and the other
// helpers used below.
class PinPanelResources : public ResourceTest {};

TEST_F(PinPanelResources, IconIsInTraditionalChineseAndAllElseInUsEnglish) {
    struct Row {
        LPCWSTR type;
        LPCWSTR name;
        WORD language;
        const char* what;
    };
    // Strings are stored in blocks of 16 numbered from 1, so string 101 lies in block 101 / 16 + 1
    // = 7.
    const Row rows[] = {
        {kRtDialog, MAKEINTRESOURCEW(102), kEnglishUs, "main dialog"},
        {kRtDialog, MAKEINTRESOURCEW(100), kEnglishUs, "about box"},
        {kAfxDialogLayout, MAKEINTRESOURCEW(102), kEnglishUs, "main dialog layout"},
        {kAfxDialogLayout, MAKEINTRESOURCEW(100), kEnglishUs, "about box layout"},
        {kRtString, MAKEINTRESOURCEW(101 / 16 + 1), kEnglishUs, "string block of 101"},
        {kRtGroupIcon, MAKEINTRESOURCEW(128), kChineseTaiwan, "program icon"},
        {kRtManifest, MAKEINTRESOURCEW(1), kEnglishUs, "manifest"},
        {kRtVersion, MAKEINTRESOURCEW(1), kEnglishUs, "version block"},
    };
    // Comparing with a one-element vector requires exactly one language per resource, so an extra
    // copy in a second language fails as well.
    for (const Row& row : rows)
        EXPECT_EQ(ResourceLanguages(row.type, row.name), std::vector<WORD>{row.language}) << row.what;
}

TEST_F(PinPanelResources, MainDialogTemplate) {
    std::optional<DialogTemplate> dialog = Dialog(102);
    ASSERT_TRUE(dialog.has_value()) << "no extended template 102";
    ExpectDialogFrame(*dialog, {kDialogStyle | WS_VISIBLE, WS_EX_APPWINDOW, 263, 104, L"PinPanel"});
    // Besides the flag check in ExpectDialogFrame, the whole style word is pinned to a literal.
    EXPECT_EQ(dialog->style, 0x90C800C8u);

    ExpectControls(*dialog, kMainDialogControls);
}

TEST_F(PinPanelResources, AboutBoxTemplate) {
    std::optional<DialogTemplate> dialog = Dialog(100);
    ASSERT_TRUE(dialog.has_value()) << "no extended template 100";
    ExpectDialogFrame(*dialog, {kDialogStyle, 0, 207, 61, L"About PinPanel"});
    EXPECT_EQ(dialog->style, 0x80C800C8u);

    ExpectControls(*dialog, kAboutBoxControls);
}

TEST_F(PinPanelResources, BothDialogsHaveAnEmptyLayout) {
    // An empty layout resource here is two bytes, both zero; OR-ing them tests both with one
    // compare.
    for (int id : {102, 100}) {
        Bytes layout = ResourceBytes(kAfxDialogLayout, MAKEINTRESOURCEW(id), kEnglishUs);
        ASSERT_NE(layout.data, nullptr) << "dialog " << id;
        ASSERT_EQ(layout.size, 2u) << "dialog " << id;
        EXPECT_EQ(layout.data[0] | layout.data[1], 0) << "dialog " << id;
    }
}

TEST_F(PinPanelResources, AboutItemStringBeginsWithItsAmpersand) {
    wchar_t text[64] = {};
    // LoadStringW returns the number of characters copied, 0 when string 101 is absent; text
    // longer than 63 characters would be cut to fit the buffer.
    ASSERT_GT(LoadStringW(module(), 101, text, 64), 0);
    EXPECT_STREQ(text, L"&About PinPanel...");
}

TEST_F(PinPanelResources, IconGroupHoldsThirteenImages) {
    ExpectIconGroup(128, kChineseTaiwan, kIconImages);
}

TEST_F(PinPanelResources, ManifestAsksForAdministratorDpiAwarenessAndX86CommonControls6) {
    std::string manifest = Manifest();
    // An empty manifest string stands for a missing RT_MANIFEST 1, so the tag checks below would
    // be meaningless.
    ASSERT_FALSE(manifest.empty()) << "no RT_MANIFEST 1";
    std::string level = StartTag(manifest, "requestedExecutionLevel");
    EXPECT_EQ(Attribute(level, "level"), "requireAdministrator");
    EXPECT_EQ(Attribute(level, "uiAccess"), "false");
    EXPECT_EQ(ElementText(manifest, "dpiAware"), "true");
    ExpectCommonControls6(manifest, "x86");
}

TEST_F(PinPanelResources, VersionBlockIs110WithItsStrings) {
    VersionInfo info;
    ExpectFixedVersion(info, MAKELONG(1, 1), MAKELONG(0, 0));

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"FileDescription", L"PinPanel"},  {L"FileVersion", L"1.1.0.0"},  {L"InternalName", L"PinPanel"},
        {L"OriginalFilename", L"PinPanel"}, {L"ProductName", L"PinPanel"}, {L"ProductVersion", L"1.1.0.0"},
    };
    // The strings are read from the table keyed "040904e4", US English language 0409 with code
    // page 04e4.
    for (const auto& [name, value] : strings)
        EXPECT_EQ(info.String(L"040904e4", name), std::wstring(value)) << Narrow(name);
}

} // namespace
