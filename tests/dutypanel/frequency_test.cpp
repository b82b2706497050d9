// The frequency: a preset of the list writes its number into the custom box, whose handler runs nested
// and saves and programs before the list's own save and call; "Customize" takes the box's number;
// every change of the box's text saves, then programs. Every test starts from a first run: port 14
// (index 6), enabled, 200 Hz (index 7), duty 50, the box disabled showing 200.

#include "harness.h"

#include <cstdlib>
#include <cstring>

namespace dutypanel_test {
namespace {

constexpr int kCustomize = 0;

class Frequency : public AfterFirstRunTest {};

// A change of the box's text or a preset's nested run: the save, then the device.
Events Edited(int freqId, int freq) {
    return Save(6, freqId, freq, 50) + Call(14, 1, freq, 50);
}

void EmptyTheBox(DialogUnderTest& dlg) {
    ::SendMessage(dlg.Item(IDC_EDIT_FREQ), EM_SETSEL, 0, -1);
    Type(dlg, "\b");
}

// Whenever no handler runs, the box's number is the frequency the device last got, which a resume
// sends again.
void ExpectBoxNumberIsTheDevicesFrequency(DialogUnderTest& dlg) {
    const size_t before = Log().size();
    dlg.SendMessage(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    ASSERT_EQ(before + 1, Log().size());
    EXPECT_EQ(Call(14, 1, std::atoi(Text(dlg, IDC_EDIT_FREQ).c_str()), 50).front(), Log().back());
    Log().resize(before);
}

TEST_F(Frequency, PresetDisablesTheBoxAndWritesItsNumberWhichSavesAndProgramsTwice) {
    struct Case {
        int index;
        int freq;
    } cases[] = {{1, 20000}, {2, 10000}, {3, 5000}, {4, 2000}, {5, 1000}, {6, 500}, {7, 200}, {8, 100}};
    RunAfterStart({[&](DialogUnderTest& dlg) {
        for (const Case& c : cases) {
            SCOPED_TRACE("index " + std::to_string(c.index));
            Log().clear();
            Choose(dlg, IDC_COMBO_FREQ, c.index);
            EXPECT_FALSE(Enabled(dlg, IDC_EDIT_FREQ));
            EXPECT_EQ(std::to_string(c.freq), Text(dlg, IDC_EDIT_FREQ));
            EXPECT_EQ(Edited(c.index, c.freq) + Edited(c.index, c.freq), Log());
            EXPECT_EQ(SettingsOf(6, c.index, c.freq, 50), StoredSettings());
            ExpectBoxNumberIsTheDevicesFrequency(dlg);
        }
    }});
}

// With no selection the frequency stays, the box is disabled and rewritten all the same, and
// "FreqID" is saved as -1.
TEST_F(Frequency, NoSelectionKeepsTheFrequencyAndSavesMinusOne) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        Choose(dlg, IDC_COMBO_FREQ, kCustomize);
        Log().clear();
        Choose(dlg, IDC_COMBO_FREQ, -1);
        EXPECT_FALSE(Enabled(dlg, IDC_EDIT_FREQ));
        EXPECT_EQ("200", Text(dlg, IDC_EDIT_FREQ));
        EXPECT_EQ(Edited(-1, 200) + Edited(-1, 200), Log());
    }});
}

TEST_F(Frequency, CustomizeEnablesTheBoxAndTakesItsNumberWithoutRewritingIt) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        Choose(dlg, IDC_COMBO_FREQ, 6); // 500 Hz
        Log().clear();
        Choose(dlg, IDC_COMBO_FREQ, kCustomize);
        EXPECT_TRUE(Enabled(dlg, IDC_EDIT_FREQ));
        EXPECT_EQ("500", Text(dlg, IDC_EDIT_FREQ));
        EXPECT_EQ(Call(14, 1, 500, 50) + Save(6, kCustomize, 500, 50), Log()) << "no nested run of the box";
        ExpectBoxNumberIsTheDevicesFrequency(dlg);
    }});
}

TEST_F(Frequency, EveryKeystrokeInTheBoxSavesThenProgramsItsNumber) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        Choose(dlg, IDC_COMBO_FREQ, kCustomize);
        Log().clear();
        EmptyTheBox(dlg);
        EXPECT_EQ(Edited(kCustomize, 0), Log()) << "an empty box is frequency 0";
        Log().clear();
        Type(dlg, "123");
        EXPECT_EQ(Edited(kCustomize, 1) + Edited(kCustomize, 12) + Edited(kCustomize, 123), Log());
        EXPECT_EQ(SettingsOf(6, kCustomize, 123, 50), StoredSettings());
        ExpectBoxNumberIsTheDevicesFrequency(dlg);

        // Five characters at most: a sixth digit is refused by the box. (Wine's edit control reports a
        // change all the same, which then applies the unchanged number once more.)
        EmptyTheBox(dlg);
        Type(dlg, "99999");
        EXPECT_EQ(Edited(kCustomize, 99999), Events(Log().end() - 5, Log().end()));
        Log().clear();
        Type(dlg, "9");
        EXPECT_EQ("99999", Text(dlg, IDC_EDIT_FREQ));
        EXPECT_TRUE(Log().empty() || Log() == Edited(kCustomize, 99999)) << ::testing::PrintToString(Log());
        ExpectBoxNumberIsTheDevicesFrequency(dlg);
    }});
}

// The box keeps 00500 while the device gets 500; a later data exchange rewrites the text as 500 and
// runs no handler for it.
TEST_F(Frequency, LeadingZerosStayInTheBoxUntilTheExchangeRewritesThem) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        Choose(dlg, IDC_COMBO_FREQ, kCustomize);
        EmptyTheBox(dlg);
        Log().clear();
        Type(dlg, "00500");
        EXPECT_EQ(Edited(kCustomize, 0) + Edited(kCustomize, 0) + Edited(kCustomize, 5) +
                      Edited(kCustomize, 50) + Edited(kCustomize, 500),
                  Log());
        EXPECT_EQ("00500", Text(dlg, IDC_EDIT_FREQ));

        Log().clear();
        MenuCommand(dlg, ID_DUTY_75);
        EXPECT_EQ("500", Text(dlg, IDC_EDIT_FREQ));
        EXPECT_EQ(Call(14, 1, 500, 75) + Save(6, kCustomize, 500, 75), Log());

        // The slider's follow-up on a preset rewrites the box the same way.
        EmptyTheBox(dlg);
        Type(dlg, "0042");
        ::SendMessage(dlg.Item(IDC_SLIDER_DUTY), TBM_SETPOS, TRUE, 99);
        Log().clear();
        ArrowStep(dlg, VK_RIGHT);
        EXPECT_EQ("42", Text(dlg, IDC_EDIT_FREQ));
        EXPECT_EQ(Repeat(Call(14, 1, 42, 100) + Save(6, kCustomize, 42, 100), 4), Log());
    }});
}

// Text that no keystroke makes (a paste, another program's WM_SETTEXT) reaches the device and "Freq"
// held to what the box can hold, through the box's handler and through "Customize" alike; the box
// keeps the text, and more than five characters still bring the framework's message.
TEST_F(Frequency, BoxNumberIsHeldToZeroUpTo99999) {
    struct Case {
        const char* text;
        int freq;
    } cases[] = {{"-5", 0}, {"-99999", 0}, {"123456", 99999}, {"2147483648", 99999}, {"0042", 42}};
    RunAfterStart({[&](DialogUnderTest& dlg) {
        Choose(dlg, IDC_COMBO_FREQ, kCustomize);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            const std::vector<std::string> message =
                std::strlen(c.text) > 5 ? std::vector<std::string>{"Enter no more than 5 characters."}
                                        : std::vector<std::string>{};
            Log().clear();
            Fake().messageBoxes.clear();
            ::SendMessageA(dlg.Item(IDC_EDIT_FREQ), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.text));
            EXPECT_EQ(Edited(kCustomize, c.freq), Log());
            EXPECT_EQ(SettingsOf(6, kCustomize, c.freq, 50), StoredSettings());
            EXPECT_EQ(message, Fake().messageBoxes);

            Log().clear();
            Fake().messageBoxes.clear();
            Choose(dlg, IDC_COMBO_FREQ, kCustomize);
            EXPECT_EQ(Call(14, 1, c.freq, 50) + Save(6, kCustomize, c.freq, 50), Log());
            EXPECT_EQ(message, Fake().messageBoxes);
            EXPECT_EQ(c.text, Text(dlg, IDC_EDIT_FREQ));
        }
    }});
}

// The key gone: every change still reaches the device, in the same number, and nothing is written.
TEST_F(Frequency, WithoutTheSettingsKeyEveryChangeStillReachesTheDevice) {
    RunAfterStart({[](DialogUnderTest& dlg) {
        DeleteSettings();
        Choose(dlg, IDC_COMBO_FREQ, 1);
        Choose(dlg, IDC_COMBO_FREQ, kCustomize);
        EmptyTheBox(dlg);
        Type(dlg, "7");
        EXPECT_EQ(Repeat(Call(14, 1, 20000, 50), 3) + Call(14, 1, 0, 50) + Call(14, 1, 7, 50), Log());
    }});
    EXPECT_FALSE(SettingsKeyExists());
}

} // namespace
} // namespace dutypanel_test
