// The start-up: the lists, the enable box, the device opened once, the settings read or created, and
// the device programmed three times (four when the duty is a preset), with the saves in between, all
// with the values the controls give back. A stored value the program cannot use is taken as missing.

#include "harness.h"

#include <functional>

namespace dutypanel_test {
namespace {

class StartUp : public DutyPanelTest {
protected:
    void SetUp() override {
        DutyPanelTest::SetUp();
        DeleteSettings();
    }
};

std::vector<std::string> Items(DialogUnderTest& dlg, int listId) {
    std::vector<std::string> items;
    const int count = static_cast<int>(::SendMessage(dlg.Item(listId), CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[64] = {};
        ::SendMessage(dlg.Item(listId), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

TEST_F(StartUp, FirstRunCreatesTheDefaultsAndProgramsThemThreeTimes) {
    RunDialog({[](DialogUnderTest& dlg) {
        EXPECT_EQ((std::vector<std::string>{"Customize", "20 KHz", "10 KHz", "5 KHz", "2 KHz", "1 KHz",
                                            "500 Hz", "200 Hz", "100 Hz"}),
                  Items(dlg, IDC_COMBO_FREQ));
        EXPECT_EQ((std::vector<std::string>{"Port 0", "Port 1", "Port 2", "Port 3", "Port 5", "Port 7",
                                            "Port 14", "Port 15"}),
                  Items(dlg, IDC_COMBO_PORT));
        EXPECT_EQ("Port 14", Text(dlg, IDC_COMBO_PORT));
        EXPECT_EQ("200 Hz", Text(dlg, IDC_COMBO_FREQ));
        EXPECT_EQ("200", Text(dlg, IDC_EDIT_FREQ));
        EXPECT_FALSE(Enabled(dlg, IDC_EDIT_FREQ));
        EXPECT_EQ(50, SliderPos(dlg));
        EXPECT_EQ("50%", Text(dlg, IDC_STATIC_DUTY));
        EXPECT_EQ(std::vector<int>{2}, CheckedRadios(dlg));
        EXPECT_EQ(std::vector<UINT>{ID_DUTY_50}, CheckedMenuCommands(dlg));
        EXPECT_TRUE(Checked(dlg, IDC_CHECK_ENABLE));
    }});
    const Events save = Save(6, 7, 200, 50);
    const Events call = Call(14, 1, 200, 50);
    EXPECT_EQ(Init() + save + call + save + call + call + save, Log());
    EXPECT_EQ(SettingsOf(6, 7, 200, 50), StoredSettings());
    // One failed open, the creation and three saves, each asking for read and write access.
    EXPECT_EQ(std::vector<REGSAM>(5, 0x2001F), Fake().settingsKeyAccess);
}

// A key that exists but will not open: the defaults are used and programmed, nothing is written.
TEST_F(StartUp, KeyThatWillNotOpenRunsOnTheDefaultsAndWritesNothing) {
    StoreSettings(0, 1, 20000, 0);
    Fake().refuseSettingsKey = true;
    RunDialog({[](DialogUnderTest& dlg) { EXPECT_EQ("Port 14", Text(dlg, IDC_COMBO_PORT)); }});
    EXPECT_EQ(Init() + Repeat(Call(14, 1, 200, 50), 3), Log());
    EXPECT_EQ(SettingsOf(0, 1, 20000, 0), StoredSettings());
}

// What a start with stored settings shows and does. saved*: what the controls give back, which every
// save writes; the device gets port, 1, freq, value each time.
struct Stored {
    const char* what;
    std::function<void()> store;
    int port;        // the port number the device gets
    int savedPort;   // the port list's index
    int savedFreqId; // the frequency list's index, -1 for none
    int freq;
    int value;
    int preset; // -1: the duty is no preset
};

class StoredSettingsTest : public StartUp {
protected:
    void RunCases(const std::vector<Stored>& cases) {
        for (const Stored& c : cases) {
            SCOPED_TRACE(c.what);
            DeleteSettings();
            Log().clear();
            Fake() = Fakes{};
            c.store();
            ExpectStartUpWith(c);
        }
    }

    void ExpectStartUpWith(const Stored& c) {
        RunDialog({[&](DialogUnderTest& dlg) {
            EXPECT_EQ(c.savedPort, Selection(dlg, IDC_COMBO_PORT));
            EXPECT_EQ(c.savedFreqId, Selection(dlg, IDC_COMBO_FREQ));
            EXPECT_EQ(std::to_string(c.freq), Text(dlg, IDC_EDIT_FREQ));
            EXPECT_EQ(c.savedFreqId == 0, Enabled(dlg, IDC_EDIT_FREQ));
            EXPECT_EQ(c.value, SliderPos(dlg));
            EXPECT_EQ(std::to_string(c.value) + "%", Text(dlg, IDC_STATIC_DUTY));
            EXPECT_TRUE(Checked(dlg, IDC_CHECK_ENABLE));
            if (c.preset < 0) {
                EXPECT_EQ(std::vector<int>{}, CheckedRadios(dlg));
                EXPECT_EQ(std::vector<UINT>{}, CheckedMenuCommands(dlg));
            } else {
                EXPECT_EQ(std::vector<int>{c.preset}, CheckedRadios(dlg));
                EXPECT_EQ(std::vector<UINT>{static_cast<UINT>(ID_DUTY_0 + c.preset)},
                          CheckedMenuCommands(dlg));
            }
        }});
        // Read, then the box's nested run (save, call); the start-up's call; the box's second nested
        // run; for a preset, the radio's apply (call, save).
        const Events save = Save(c.savedPort, c.savedFreqId, c.freq, c.value);
        const Events call = Call(c.port, 1, c.freq, c.value);
        Events expected = Init() + save + call + call + save + call;
        if (c.preset >= 0)
            expected = expected + call + save;
        EXPECT_EQ(expected, Log());
        EXPECT_EQ(SettingsOf(c.savedPort, c.savedFreqId, c.freq, c.value), StoredSettings());
        EXPECT_EQ(std::vector<std::string>{}, Fake().messageBoxes);
    }
};

TEST_F(StoredSettingsTest, StoredSettingsAreRestoredAndProgrammed) {
    RunCases({
        {"Value 30: no preset", [] { StoreSettings(6, 7, 200, 30); }, 14, 6, 7, 200, 30, -1},
        {"Value 75: the 75 % preset", [] { StoreSettings(6, 7, 200, 75); }, 14, 6, 7, 200, 75, 3},
        {"Value 250: clamped to the 100 % preset", [] { StoreSettings(6, 7, 200, 250); }, 14, 6, 7, 200, 100,
         4},
        {"Value -5: clamped to the 0 % preset", [] { StoreSettings(6, 7, 200, -5); }, 14, 6, 7, 200, 0, 0},
        {"Port index 4 is port 5", [] { StoreSettings(4, 2, 10000, 41); }, 5, 4, 2, 10000, 41, -1},
        {"FreqID 0: the box is enabled with Freq", [] { StoreSettings(0, 0, 1234, 60); }, 0, 0, 0, 1234, 60,
         -1},
        {"FreqID 12: no selection, saved as -1", [] { StoreSettings(7, 12, 500, 25); }, 15, 7, -1, 500, 25,
         1},
        {"a 4-byte value of another type is the number",
         [] {
             StoreSettings(6, 7, 200, 50);
             StoreBinary("Value", {30, 0, 0, 0});
         },
         14, 6, 7, 200, 30, -1},
    });
}

// A port index the list does not offer, a frequency the box cannot hold, and a value missing or not
// 4 bytes long: each is taken as missing, and its first-run default stands in for it.
TEST_F(StoredSettingsTest, UnusableStoredValuesTakeTheirDefaults) {
    RunCases({
        {"Port 9", [] { StoreSettings(9, 3, 5000, 30); }, 14, 6, 3, 5000, 30, -1},
        {"Port 8", [] { StoreSettings(8, 3, 5000, 30); }, 14, 6, 3, 5000, 30, -1},
        {"Port -1", [] { StoreSettings(-1, 3, 5000, 30); }, 14, 6, 3, 5000, 30, -1},
        {"Freq 100000", [] { StoreSettings(2, 0, 100000, 30); }, 2, 2, 0, 200, 30, -1},
        {"Freq -10000", [] { StoreSettings(2, 0, -10000, 30); }, 2, 2, 0, 200, 30, -1},
        {"Freq 99999 fits", [] { StoreSettings(2, 0, 99999, 30); }, 2, 2, 0, 99999, 30, -1},
        {"Freq 0 fits", [] { StoreSettings(2, 0, 0, 30); }, 2, 2, 0, 0, 30, -1},
        {"Port missing",
         [] {
             StoreDword("FreqID", 3);
             StoreDword("Freq", 5000);
             StoreDword("Value", 30);
         },
         14, 6, 3, 5000, 30, -1},
        {"FreqID missing",
         [] {
             StoreDword("Port", 1);
             StoreDword("Freq", 5000);
             StoreDword("Value", 30);
         },
         1, 1, 7, 5000, 30, -1},
        {"Freq missing",
         [] {
             StoreDword("Port", 1);
             StoreDword("FreqID", 0);
             StoreDword("Value", 30);
         },
         1, 1, 0, 200, 30, -1},
        {"Value missing",
         [] {
             StoreDword("Port", 1);
             StoreDword("FreqID", 3);
             StoreDword("Freq", 5000);
         },
         1, 1, 3, 5000, 50, 2},
        {"Port of 8 bytes",
         [] {
             StoreSettings(1, 3, 5000, 30);
             StoreBinary("Port", {1, 0, 0, 0, 0, 0, 0, 0});
         },
         14, 6, 3, 5000, 30, -1},
        {"Freq of 2 bytes",
         [] {
             StoreSettings(1, 0, 5000, 30);
             StoreBinary("Freq", {0x88, 0x13});
         },
         1, 1, 0, 200, 30, -1},
        {"Value of 0 bytes",
         [] {
             StoreSettings(1, 3, 5000, 30);
             StoreBinary("Value", {});
         },
         1, 1, 3, 5000, 50, 2},
    });
}

// The start-up reads the enable state from nowhere: every start begins enabled.
TEST_F(StartUp, EveryStartBeginsEnabled) {
    RunDialog({[](DialogUnderTest& dlg) { Click(dlg, IDC_CHECK_ENABLE); }});
    Log().clear();
    RunDialog({[](DialogUnderTest& dlg) {
        EXPECT_TRUE(Checked(dlg, IDC_CHECK_ENABLE));
        EXPECT_TRUE(Enabled(dlg, IDC_SLIDER_DUTY));
    }});
    const Events save = Save(6, 7, 200, 50);
    const Events call = Call(14, 1, 200, 50);
    EXPECT_EQ(Init() + save + call + call + save + call + call + save, Log());
}

} // namespace
} // namespace dutypanel_test
