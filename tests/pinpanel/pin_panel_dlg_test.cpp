// PinPanel's dialog run for real from its own templates, with a recording GPIO library: its start-up,
// its output radios, its input refresh and the ways it ends.

#include "gpio_recorder.h"
#include "modal_script.h"

#include "pinpanel/pin_panel_app.h"
#include "pinpanel/pin_panel_dlg.h"
#include "pinpanel/resource.h"
#include "tests/support/draw_icon_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gpio_recorder::Only;
using gpio_recorder::SetInput;
using gpio_recorder::TakeLog;
using Log = std::vector<std::string>;

// Output pin 61+k with its radios, and input pin 54+k, paired with it, with its radios.
struct Pair {
    // The pin numbers of one pair and the control ids of the High and Low radio for each pin.
    int outputPin, outputHigh, outputLow;
    int inputPin, inputHigh, inputLow;
};
// Entry k pairs output 61 + k with input 54 + k; ShownInputs, ShownOutputs and RefreshOf all walk
// the pairs in this order.
const Pair kPairs[] = {
    {61, IDC_RADIO_GPO61_HIGH, IDC_RADIO_GPO61_LOW, 54, IDC_RADIO_GPI54_HIGH, IDC_RADIO_GPI54_LOW},
    {62, IDC_RADIO_GPO62_HIGH, IDC_RADIO_GPO62_LOW, 55, IDC_RADIO_GPI55_HIGH, IDC_RADIO_GPI55_LOW},
    {63, IDC_RADIO_GPO63_HIGH, IDC_RADIO_GPO63_LOW, 56, IDC_RADIO_GPI56_HIGH, IDC_RADIO_GPI56_LOW},
    {64, IDC_RADIO_GPO64_HIGH, IDC_RADIO_GPO64_LOW, 57, IDC_RADIO_GPI57_HIGH, IDC_RADIO_GPI57_LOW},
};

// The reads of one refresh, in the order the dialog makes them.
const Log kFourReads = {"QORGPI 0 54", "QORGPI 0 55", "QORGPI 0 56", "QORGPI 0 57"};

class PinPanelDialog : public ::testing::Test {
protected:
    // Without the patches the log would miss the window calls, so the test stops before the dialog
    // runs.
    void SetUp() override { ASSERT_TRUE(recording.Installed()); }

    HWND Item(int id) const { return ::GetDlgItem(dialog.m_hWnd, id); }
    bool Checked(int id) const { return ::IsDlgButtonChecked(dialog.m_hWnd, id) == BST_CHECKED; }
    // "High", "Low", or what else the pair of radios shows.
    std::string Shown(int highId, int lowId) const {
        // Exactly one radio checked gives High or Low; anything else spells both states out, e.g.
        // "high off, low off".
        if (Checked(highId) && !Checked(lowId))
            return "High";
        if (Checked(lowId) && !Checked(highId))
            return "Low";
        return std::string("high ") + (Checked(highId) ? "on" : "off") + ", low " +
               (Checked(lowId) ? "on" : "off");
    }
    std::vector<std::string> ShownInputs() const {
        std::vector<std::string> shown;
        for (const Pair& pair : kPairs)
            shown.push_back(Shown(pair.inputHigh, pair.inputLow));
        return shown;
    }
    std::vector<std::string> ShownOutputs() const {
        std::vector<std::string> shown;
        for (const Pair& pair : kPairs)
            shown.push_back(Shown(pair.outputHigh, pair.outputLow));
        return shown;
    }
    // A user's click as the button control takes it: it marks the radio and notifies the dialog.
    void Click(int id) { ::SendMessage(Item(id), BM_CLICK, 0, 0); }

    // The script starts before DoModal so its timer fires inside the dialog's modal loop; DoModal
    // returns once a step closes the dialog, and the check catches any step left unrun.
    INT_PTR Run(ModalScript& script) {
        script.Start();
        const INT_PTR result = dialog.DoModal();
        EXPECT_TRUE(script.Finished()) << "the test's steps did not all run";
        return result;
    }

    // Declared before the dialog, so the patches are in place when it is built and are released
    // only after it is destroyed.
    gpio_recorder::Recording recording;
    C_GPIO_SampleDlg dialog;
};

TEST_F(PinPanelDialog, StartsUpInOrderAndDrivesNoOutput) {
    // 2 is nonzero and so counts as high, like 1.
    SetInput(54, 0);
    SetInput(55, 1);
    SetInput(56, 2);
    SetInput(57, 0);
    Log startUp;
    ModalScript script;
    // The first step runs only once the modal loop turns, after initialization, so the log holds
    // start-up alone.
    script.Then([&] {
        startUp = TakeLog();
        dialog.PostMessage(WM_CLOSE);
    });
    Run(script);

    // clang-format off
    const Log expected = {
        "WM_SETICON big", "WM_SETICON small", "QORGPIOInit",
        "EnableWindow 1008 0", "EnableWindow 1009 0", "EnableWindow 1010 0", "EnableWindow 1011 0",
        "EnableWindow 1012 0", "EnableWindow 1013 0", "EnableWindow 1014 0", "EnableWindow 1015 0",
        // Input radios, then the paired output's: the radio of the level read first.
        "QORGPI 0 54", "BM_SETCHECK 1009 1", "BM_SETCHECK 1008 0", "BM_SETCHECK 1001 1", "BM_SETCHECK 1000 0",
        "QORGPI 0 55", "BM_SETCHECK 1010 1", "BM_SETCHECK 1011 0", "BM_SETCHECK 1002 1", "BM_SETCHECK 1003 0",
        "QORGPI 0 56", "BM_SETCHECK 1012 1", "BM_SETCHECK 1013 0", "BM_SETCHECK 1004 1", "BM_SETCHECK 1005 0",
        "QORGPI 0 57", "BM_SETCHECK 1015 1", "BM_SETCHECK 1014 0", "BM_SETCHECK 1007 1", "BM_SETCHECK 1006 0",
        "SetTimer 0 1000",
    };
    // clang-format on
    EXPECT_EQ(startUp, expected);
}

// Each case runs a new modal session of the same dialog object with its own input values.
TEST_F(PinPanelDialog, FirstReadSetsTheInputAndThePairedOutputRadios) {
    struct Case {
        int values[4];
        std::vector<std::string> shown;
    } cases[] = {
        {{0, 1, 2, 0}, {"Low", "High", "High", "Low"}},
        {{1, 0, 0, 255}, {"High", "Low", "Low", "High"}},
    };
    // 2 and 255 show High, so any nonzero byte counts as high.
    for (const Case& c : cases) {
        for (int k = 0; k < 4; ++k)
            SetInput(static_cast<unsigned char>(54 + k), c.values[k]);
        std::vector<std::string> inputs, outputs;
        ModalScript script;
        script.Then([&] {
            inputs = ShownInputs();
            outputs = ShownOutputs();
            dialog.PostMessage(WM_CLOSE);
        });
        Run(script);
        EXPECT_EQ(inputs, c.shown);
        // At start each output radio mirrors its paired input's first read.
        EXPECT_EQ(outputs, c.shown) << "outputs start out as their paired inputs read";
    }
}

TEST_F(PinPanelDialog, AddsTheAboutItemToTheSystemMenuAndShowsItsIcon) {
    std::wstring lastText;
    UINT lastId = 0, separatorType = 0;
    HICON big = nullptr, small = nullptr, dragged = nullptr;
    ModalScript script;
    script.Then([&] {
        // FALSE returns the dialog's own system menu without resetting it to the default.
        HMENU menu = ::GetSystemMenu(dialog.m_hWnd, FALSE);
        ASSERT_NE(menu, nullptr);
        const int count = ::GetMenuItemCount(menu);
        // The last item must be the about entry and the one before it a separator, so at least two
        // items are needed.
        ASSERT_GE(count, 2);
        wchar_t text[64] = {};
        MENUITEMINFOW item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE;
        item.dwTypeData = text;
        item.cch = 64;
        ::GetMenuItemInfoW(menu, count - 1, TRUE, &item);
        lastText = text;
        lastId = item.wID;
        MENUITEMINFOW separator = {};
        separator.cbSize = sizeof separator;
        separator.fMask = MIIM_FTYPE;
        ::GetMenuItemInfoW(menu, count - 2, TRUE, &separator);
        separatorType = separator.fType;

        big = reinterpret_cast<HICON>(::SendMessage(dialog.m_hWnd, WM_GETICON, ICON_BIG, 0));
        small = reinterpret_cast<HICON>(::SendMessage(dialog.m_hWnd, WM_GETICON, ICON_SMALL, 0));
        // WM_QUERYDRAGICON is answered by the dialog itself with the icon it shows while dragged
        // minimized.
        dragged = reinterpret_cast<HICON>(::SendMessage(dialog.m_hWnd, WM_QUERYDRAGICON, 0, 0));
        dialog.PostMessage(WM_CLOSE);
    });
    Run(script);

    EXPECT_EQ(lastId, static_cast<UINT>(IDM_ABOUTBOX));
    EXPECT_EQ(lastText, L"&About PinPanel...");
    EXPECT_TRUE(separatorType & MFT_SEPARATOR);
    EXPECT_NE(big, nullptr);
    EXPECT_EQ(small, big);
    EXPECT_EQ(dragged, big) << "dragging the minimized window shows the program's icon";
}

// Minimized, the dialog paints its icon centred in its client area, halves rounded toward zero (the
// client area of a minimized window is empty, so the offsets are negative); shown normally it paints
// as any dialog does, without the icon.
TEST_F(PinPanelDialog, PaintsItsIconCentredOnlyWhileMinimized) {
    DrawIconRecorder drawIcon;
    ASSERT_TRUE(drawIcon.Installed());
    const std::vector<DrawnIcon>& drawn = DrawIconRecorder::Drawn();
    size_t drawnWhileNormal = 0;
    int expectedX = 0, expectedY = 0;
    HICON icon = nullptr;
    ModalScript script;
    script.Then([&] {
        // Painting while shown normally must draw no icon.
        dialog.SendMessage(WM_PAINT);
        drawnWhileNormal = drawn.size();

        dialog.ShowWindow(SW_MINIMIZE);
        ASSERT_TRUE(::IsIconic(dialog.m_hWnd));
        RECT client;
        ::GetClientRect(dialog.m_hWnd, &client);
        const int width = client.right - client.left, height = client.bottom - client.top;
        // Expected offset: client width minus icon width, plus 1, halved with truncation toward
        // zero; e.g. width 0 and icon 32 give (0 - 32 + 1) / 2 = -31 / 2 = -15.
        expectedX = (width - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
        expectedY = (height - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
        icon = reinterpret_cast<HICON>(dialog.SendMessage(WM_GETICON, ICON_BIG));
        dialog.SendMessage(WM_PAINT);
        dialog.PostMessage(WM_CLOSE);
    });
    Run(script);
    EXPECT_EQ(drawnWhileNormal, 0u);
    // Exactly one icon drawn over the whole test: the one from the minimized paint.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, expectedX);
    EXPECT_EQ(drawn[0].y, expectedY);
    EXPECT_EQ(drawn[0].icon, icon);
}

// Each click drives its pin once, also on a radio already marked; the inputs follow only at the next
// tick, though the board reads differently by then.
TEST_F(PinPanelDialog, EachOutputClickDrivesItsPinOnce) {
    struct Row {
        int id, partner;
        const char* drive;
    } const clicks[] = {
        {IDC_RADIO_GPO61_HIGH, IDC_RADIO_GPO61_LOW, "QORGPO 1 61 1"},
        {IDC_RADIO_GPO61_LOW, IDC_RADIO_GPO61_HIGH, "QORGPO 1 61 0"},
        {IDC_RADIO_GPO62_HIGH, IDC_RADIO_GPO62_LOW, "QORGPO 1 62 1"},
        {IDC_RADIO_GPO62_LOW, IDC_RADIO_GPO62_HIGH, "QORGPO 1 62 0"},
        {IDC_RADIO_GPO63_HIGH, IDC_RADIO_GPO63_LOW, "QORGPO 1 63 1"},
        {IDC_RADIO_GPO63_LOW, IDC_RADIO_GPO63_HIGH, "QORGPO 1 63 0"},
        {IDC_RADIO_GPO64_HIGH, IDC_RADIO_GPO64_LOW, "QORGPO 1 64 1"},
        {IDC_RADIO_GPO64_LOW, IDC_RADIO_GPO64_HIGH, "QORGPO 1 64 0"},
    };
    const std::vector<std::string> allLow(4, "Low"), allHigh(4, "High");
    ModalScript script;
    script.Then([&] {
        // Inputs were left unset and read 0, so all four start Low.
        ASSERT_EQ(ShownInputs(), allLow);
        // The inputs change before any click, so radios that stay Low show that a click reads no
        // input.
        for (int pin = 54; pin <= 57; ++pin)
            SetInput(static_cast<unsigned char>(pin), 1);
        // Drops the start-up entries so each click's log holds only what that click caused.
        TakeLog();
        for (const Row& click : clicks) {
            SCOPED_TRACE(click.drive);
            // The second click lands on a radio already checked and must still drive the pin.
            for (int time = 1; time <= 2; ++time) {
                Click(click.id);
                // The log holds exactly the one drive for the clicked pin.
                EXPECT_EQ(TakeLog(), Log{click.drive}) << "click " << time;
                EXPECT_TRUE(Checked(click.id));
                EXPECT_FALSE(Checked(click.partner));
                EXPECT_EQ(ShownInputs(), allLow);
            }
        }
        // Sending WM_TIMER directly stands in for the next tick, which rereads the inputs now set
        // to 1.
        dialog.SendMessage(WM_TIMER, 0);
        EXPECT_EQ(ShownInputs(), allHigh);
        dialog.PostMessage(WM_CLOSE);
    });
    Run(script);
}

// The calls of one refresh: each input read, then its radio of the level read marked and the other
// cleared; no output radio is touched.
Log RefreshOf(const int values[4]) {
    Log log;
    for (int k = 0; k < 4; ++k) {
        const Pair& pair = kPairs[k];
        // Any nonzero byte counts as high, matching the radios' display.
        const bool high = values[k] != 0;
        log.push_back("QORGPI 0 " + std::to_string(pair.inputPin));
        // The radio of the level read is marked first, then its partner is cleared.
        log.push_back("BM_SETCHECK " + std::to_string(high ? pair.inputHigh : pair.inputLow) + " 1");
        log.push_back("BM_SETCHECK " + std::to_string(high ? pair.inputLow : pair.inputHigh) + " 0");
    }
    return log;
}

// The refresh reads the four inputs in order and marks their radios only, whatever the timer's id.
TEST_F(PinPanelDialog, AnyTimerMessageRefreshesTheInputsOnly) {
    struct Tick {
        UINT_PTR id;
        int values[4];
        std::vector<std::string> shown;
    } const ticks[] = {
        {0, {1, 0, 2, 0}, {"High", "Low", "High", "Low"}},
        {1, {0, 255, 0, 1}, {"Low", "High", "Low", "High"}},
        {0xBEEF, {0, 0, 0, 0}, {"Low", "Low", "Low", "Low"}},
    };
    ModalScript script;
    script.Then([&] {
        const std::vector<std::string> outputs = ShownOutputs();
        // Ids 0, 1 and 0xBEEF must all refresh the inputs alike.
        for (const Tick& tick : ticks) {
            SCOPED_TRACE(testing::Message() << "timer id " << tick.id);
            for (int k = 0; k < 4; ++k)
                SetInput(static_cast<unsigned char>(54 + k), tick.values[k]);
            TakeLog();
            dialog.SendMessage(WM_TIMER, tick.id);
            EXPECT_EQ(TakeLog(), RefreshOf(tick.values));
            EXPECT_EQ(ShownInputs(), tick.shown);
            // Output radios stay as they were before the ticks.
            EXPECT_EQ(ShownOutputs(), outputs);
        }
        dialog.PostMessage(WM_CLOSE);
    });
    Run(script);
}

// An input whose read writes no byte shows "Low", not the byte of the input read before it.
TEST_F(PinPanelDialog, InputReadThatWritesNothingShowsLow) {
    SetInput(54, 1);
    // Inputs 54 and 56 read 1 on either side, so an unwritten 55 or 57 showing High would mean a
    // byte from an earlier read leaked through.
    SetInput(55, gpio_recorder::kLeavesByteAlone);
    SetInput(56, 1);
    SetInput(57, gpio_recorder::kLeavesByteAlone);
    const std::vector<std::string> expected = {"High", "Low", "High", "Low"};
    std::vector<std::string> atStart, afterTick;
    ModalScript script;
    script.Then([&] {
        atStart = ShownInputs();
        dialog.SendMessage(WM_TIMER, 0);
        afterTick = ShownInputs();
        dialog.PostMessage(WM_CLOSE);
    });
    Run(script);
    EXPECT_EQ(atStart, expected);
    // Both the start-up read and a timer refresh must show the same.
    EXPECT_EQ(afterTick, expected);
}

// The input radios are disabled, so no user can click them, and still show their marks; a click
// notification from them, or from the hidden "Update" button, does nothing.
TEST_F(PinPanelDialog, InputRadiosTakeNoClicksAndUpdateDoesNothing) {
    SetInput(55, 1);
    ModalScript script;
    script.Then([&] {
        for (const Pair& pair : kPairs) {
            // Input radios are disabled and output radios enabled.
            EXPECT_FALSE(::IsWindowEnabled(Item(pair.inputHigh))) << pair.inputHigh;
            EXPECT_FALSE(::IsWindowEnabled(Item(pair.inputLow))) << pair.inputLow;
            EXPECT_TRUE(::IsWindowEnabled(Item(pair.outputHigh))) << pair.outputHigh;
            EXPECT_TRUE(::IsWindowEnabled(Item(pair.outputLow))) << pair.outputLow;
        }
        const std::vector<std::string> inputs = ShownInputs(), outputs = ShownOutputs();
        EXPECT_EQ(inputs, (std::vector<std::string>{"Low", "High", "Low", "Low"}));

        EXPECT_FALSE(::IsWindowVisible(Item(IDC_BUTTON_UPDATE)));
        TakeLog();
        // Every control id in this range gets a BN_CLICKED sent from its own control, reaching the
        // dialog whether or not the control is enabled or visible.
        for (int id = IDC_RADIO_GPI54_HIGH; id <= IDC_BUTTON_UPDATE; ++id)
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
        // No GPIO call and no logged window call follows any of these notifications.
        EXPECT_EQ(TakeLog(), Log{});
        EXPECT_EQ(ShownInputs(), inputs);
        EXPECT_EQ(ShownOutputs(), outputs);
        EXPECT_FALSE(::IsWindowVisible(Item(IDC_BUTTON_UPDATE)));
        dialog.PostMessage(WM_CLOSE);
    });
    Run(script);
}

// The close box, Alt+F4 and the system menu's Close reach OnClose, which kills timer 0 while it runs;
// Enter and Esc end the dialog without it. No road closes the device or drives an output.
TEST_F(PinPanelDialog, EndsByCloseWithTheTimerKilledAndByEnterOrEscWithout) {
    struct Road {
        const char* name;
        UINT message;
        WPARAM wParam;
        INT_PTR result;
        Log kills;
    } const roads[] = {
        {"WM_CLOSE", WM_CLOSE, 0, IDCANCEL, {"KillTimer 0"}},
        {"system menu Close", WM_SYSCOMMAND, SC_CLOSE, IDCANCEL, {"KillTimer 0"}},
        {"Enter", WM_KEYDOWN, VK_RETURN, IDOK, {}},
        {"Esc", WM_KEYDOWN, VK_ESCAPE, IDCANCEL, {}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Log afterStart;
        ModalScript script;
        script.Then([&] {
            TakeLog();
            // A keystroke goes to the focused control when there is one, as a real key press
            // would, so the modal loop's dialog keyboard handling turns it into IDOK or IDCANCEL.
            HWND target = road.message == WM_KEYDOWN && ::GetFocus() ? ::GetFocus() : dialog.m_hWnd;
            ::PostMessage(target, road.message, road.wParam, 0);
        });
        const INT_PTR result = Run(script);
        const Log log = TakeLog();
        EXPECT_EQ(result, road.result);
        // Only the roads through OnClose kill timer 0; Enter and Esc end the dialog with no
        // KillTimer at all.
        EXPECT_EQ(Only(log, {"KillTimer"}), road.kills);
        // No road drives an output or closes the device.
        EXPECT_EQ(Only(log, {"QORGPO", "QORGPIODeInit"}), Log{});
    }
}

// The about box runs its own modal loop, which goes on delivering the dialog's timer: the inputs keep
// refreshing while the dialog itself is disabled.
TEST_F(PinPanelDialog, InputsKeepRefreshingWhileTheAboutBoxIsOpen) {
    // The application object lives for the test with the dialog as its main window.
    C_GPIO_SampleApp app;
    app.m_pMainWnd = &dialog;
    HWND about = nullptr;
    ModalScript script;
    script.Then([&] { dialog.PostMessage(WM_SYSCOMMAND, IDM_ABOUTBOX); })
        .WaitUntil("the about box is shown",
                   [&] {
                       // "#32770" is the window class of standard dialogs; the box is found by
                       // that class and its title.
                       about = ::FindWindowW(L"#32770", L"About PinPanel");
                       return about != nullptr && ::IsWindowVisible(about);
                   })
        .Then([&] {
            // The about box is owned by the dialog, which stays disabled while the box runs
            // modally.
            EXPECT_EQ(::GetWindow(about, GW_OWNER), dialog.m_hWnd);
            EXPECT_FALSE(::IsWindowEnabled(dialog.m_hWnd));
            EXPECT_EQ(Shown(IDC_RADIO_GPI54_HIGH, IDC_RADIO_GPI54_LOW), "Low");
            // The input changes after the log is taken, so the wait below can only succeed through
            // a refresh made inside the about box's loop.
            SetInput(54, 1);
            TakeLog();
        })
        .WaitUntil(
            "input 54 shows High", [&] { return Checked(IDC_RADIO_GPI54_HIGH); }, 3000)
        .Then([&] {
            // The wait checks every 10 ms against a 1000 ms timer, so it ends after exactly one
            // refresh, whose four reads are all the QOR entries logged.
            EXPECT_EQ(Only(TakeLog(), {"QOR"}), kFourReads);
            EXPECT_TRUE(::IsWindow(about)) << "still inside the about box";
            ::PostMessage(::GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
        })
        .WaitUntil("the about box has ended", [&] { return !::IsWindow(about); })
        .Then([&] {
            EXPECT_TRUE(::IsWindowEnabled(dialog.m_hWnd));
            dialog.PostMessage(WM_CLOSE);
        });
    // Closing with WM_CLOSE ends the dialog with IDCANCEL.
    EXPECT_EQ(Run(script), IDCANCEL);
}

TEST(PinPanelApplication, InitInstanceRunsTheDialogAsMainWindowAndReturnsFalse) {
    gpio_recorder::Recording recording;
    C_GPIO_SampleApp app;
    std::wstring caption;
    bool isGpioDialog = false;
    ModalScript script;
    script.Then([&] {
        // A fatal failure in this step makes the script close every window, so InitInstance still
        // returns.
        ASSERT_NE(app.m_pMainWnd, nullptr);
        isGpioDialog = dynamic_cast<C_GPIO_SampleDlg*>(app.m_pMainWnd) != nullptr;
        wchar_t text[64] = {};
        ::GetWindowTextW(app.m_pMainWnd->m_hWnd, text, 64);
        caption = text;
        app.m_pMainWnd->PostMessage(WM_CLOSE);
    });
    // The script must start before InitInstance, which blocks inside the dialog's modal loop until
    // a step closes it.
    script.Start();
    EXPECT_FALSE(app.InitInstance());
    // InitInstance clears m_pMainWnd once its dialog has ended.
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "the dialog on InitInstance's stack is gone";
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(isGpioDialog);
    EXPECT_EQ(caption, L"PinPanel");
    const Log log = TakeLog();
    // The device is opened exactly once during the whole run.
    EXPECT_EQ(Only(log, {"QORGPIOInit"}), Log{"QORGPIOInit"});
    EXPECT_EQ(Only(log, {"QORGPIODeInit", "QORGPO"}), Log{}) << "the device stays open, no output is driven";
}

} // namespace
