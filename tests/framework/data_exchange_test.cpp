// Dialog data exchange: the radio-group walk, text transfer, the length validation and its message,
// and which control notifications reach their handlers.

#include "tests/support/scripted_dialog.h"
#include "test_resource.h"

#include "framework/data_exchange.h"
#include "framework/slider_ctrl.h"
#include "tests/support/import_patch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A dialog on the IDD_EXCHANGE template whose exchange ties a radio group, the trackbar, and the
// edit box's text and length limit to its members, and which counts EN_CHANGE notifications from
// the edit box.
class ExchangeDialog : public ScriptedDialog {
public:
    ExchangeDialog() : ScriptedDialog(IDD_EXCHANGE) {}

    // Zero-based position of the checked button in the group that starts at IDC_RADIO_FIRST; the
    // tests use -1 for none checked and also load values past the group's end.
    int m_nChoice = -1;
    CString m_strText;
    CSliderCtrl m_trackbar;
    // The test sets insideSetText around a SetWindowText call, so the handler can record whether
    // the notification arrived while that call was still running.
    int editChanges = 0;
    bool insideSetText = false;
    bool changeArrivedNested = false;

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        // The EN_CHANGE entry only matches IDC_EDIT; the map chains to ScriptedDialog's so the run
        // message and timers still reach their handlers.
        static const MessageMapEntry entries[] = {
            msg::ControlNotification<&ExchangeDialog::OnEditChange>(EN_CHANGE, IDC_EDIT),
        };
        static const MessageMap map(ScriptedDialog::GetThisMessageMap(), entries);
        return &map;
    }

    // Reads the button's state straight from the control, so the result does not depend on any
    // exchange.
    bool Checked(int id) const { return ::SendMessage(::GetDlgItem(m_hWnd, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // BM_SETCHECK changes only this button and leaves the rest of its group alone, which the load
    // test relies on to check all three radios at once.
    void Check(int id, bool on) { ::SendMessage(::GetDlgItem(m_hWnd, id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }
    CString EditText() const {
        CString text;
        GetDlgItem(IDC_EDIT)->GetWindowText(text);
        return text;
    }

protected:
    // The steps run in this order on both load and save, so a DDV_MaxChars failure on save comes
    // after the radio position and text are already stored in the members; on load it also sets
    // the box's typing limit to 5, as the length test checks.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Radio(pDX, IDC_RADIO_FIRST, m_nChoice);
        DDX_Control(pDX, IDC_TRACKBAR, m_trackbar);
        DDX_Text(pDX, IDC_EDIT, m_strText);
        DDV_MaxChars(pDX, m_strText, 5);
    }

private:
    // Overwritten on each notification, so it describes only the most recent one.
    void OnEditChange() {
        ++editChanges;
        changeArrivedNested = insideSetText;
    }
};

// Records the framework's message boxes instead of showing them.
struct MessageBoxRecorder {
    // Static because the recording functions replace plain function pointers and have no object to
    // reach; the constructor clears both so each test sees only its own boxes.
    static inline std::vector<std::wstring> texts;
    static inline std::vector<UINT> styles;
    // Widens each byte to one wide character so narrow and wide calls can be compared as the same
    // text.
    static int WINAPI RecordA(HWND, LPCSTR text, LPCSTR, UINT style) {
        std::string narrow(text);
        texts.emplace_back(narrow.begin(), narrow.end());
        styles.push_back(style);
        // Answers as though OK were pressed, so the framework carries on as it would after the
        // user dismissed the box.
        return IDOK;
    }
    static int WINAPI RecordW(HWND, LPCWSTR text, LPCWSTR, UINT style) {
        texts.emplace_back(text);
        styles.push_back(style);
        return IDOK;
    }
    // Both entry points are replaced, so the message is recorded whichever one the framework
    // calls.
    ImportPatch narrow{nullptr, "user32.dll", "MessageBoxA", reinterpret_cast<void*>(&RecordA)};
    ImportPatch wide{nullptr, "user32.dll", "MessageBoxW", reinterpret_cast<void*>(&RecordW)};
    MessageBoxRecorder() {
        texts.clear();
        styles.clear();
    }
};

// The group's buttons in template order; per the tests the trackbar sits between them and
// IDC_OTHER_RADIO starts the next group.
const int kRadios[] = {IDC_RADIO_FIRST, IDC_RADIO_SECOND, IDC_RADIO_THIRD};

// Every radio is checked before each load, so loading must clear the unchosen ones; out-of-range
// values such as -1, 3 and 5 clear all three. Value 3 would reach IDC_OTHER_RADIO if the walk ran
// past the next WS_GROUP, which the last check rules out.
TEST(DataExchange, RadioGroupLoadsByPositionSkippingTheTrackbar) {
    struct Case {
        int value;
        bool checked[3];
    } cases[] = {
        {0, {true, false, false}}, {1, {false, true, false}}, {2, {false, false, true}},
        {-1, {false, false, false}}, {3, {false, false, false}}, {5, {false, false, false}},
    };
    ExchangeDialog dialog;
    dialog.onRunning = [&](ScriptedDialog& self) {
        auto& d = static_cast<ExchangeDialog&>(self);
        for (const Case& c : cases) {
            for (int id : kRadios)
                d.Check(id, true);
            d.m_nChoice = c.value;
            EXPECT_TRUE(d.UpdateData(FALSE));
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(c.checked[i], d.Checked(kRadios[i])) << "value " << c.value << " radio " << i;
            EXPECT_FALSE(d.Checked(IDC_OTHER_RADIO)) << "a radio after the next WS_GROUP is outside the group";
        }
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
}

// Loads position 1, then moves the only checked button outside the group, so saving finds nothing
// and stores -1. Checking the third radio then saves 2, not 3, because the trackbar between the
// radios is skipped.
TEST(DataExchange, RadioGroupSavesPositionOfCheckedButtonOrMinusOne) {
    ExchangeDialog dialog;
    dialog.onRunning = [](ScriptedDialog& self) {
        auto& d = static_cast<ExchangeDialog&>(self);
        d.m_nChoice = 1;
        d.UpdateData(FALSE);
        d.Check(IDC_RADIO_SECOND, false);
        d.Check(IDC_OTHER_RADIO, true);
        EXPECT_TRUE(d.UpdateData(TRUE));
        EXPECT_EQ(-1, d.m_nChoice) << "nothing checked in the group";

        d.Check(IDC_RADIO_THIRD, true);
        EXPECT_TRUE(d.UpdateData(TRUE));
        EXPECT_EQ(2, d.m_nChoice) << "the trackbar between the radios is not counted";
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
}

// DDX_Control runs during the first exchange inside OnInitDialog, so the member already holds the
// trackbar's handle when onRunning starts. GetDlgItem hands back the attached member for the
// trackbar and the same object on repeated lookups of the unattached edit box.
TEST(DataExchange, ControlsAttachAtFirstExchangeAndStayAttached) {
    ExchangeDialog dialog;
    dialog.onRunning = [](ScriptedDialog& self) {
        auto& d = static_cast<ExchangeDialog&>(self);
        HWND trackbar = ::GetDlgItem(d.m_hWnd, IDC_TRACKBAR);
        EXPECT_EQ(trackbar, d.m_trackbar.m_hWnd);
        d.UpdateData(TRUE);
        EXPECT_EQ(&d.m_trackbar, d.GetDlgItem(IDC_TRACKBAR)) << "lookups find the attached member";
        CWnd* edit = d.GetDlgItem(IDC_EDIT);
        ASSERT_NE(nullptr, edit);
        EXPECT_EQ(::GetDlgItem(d.m_hWnd, IDC_EDIT), edit->m_hWnd);
        EXPECT_EQ(edit, d.GetDlgItem(IDC_EDIT)) << "an unattached control keeps one object";
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
}

// The initial "99" is written by the exchange in OnInitDialog and a later load writes "123";
// neither produces an EN_CHANGE. A direct SetWindowText does, and its handler runs before the call
// returns.
TEST(DataExchange, NotificationsAreDroppedDuringExchangeButNotForSetWindowText) {
    ExchangeDialog dialog;
    dialog.m_strText = TEXT("99");
    dialog.onInit = [](ScriptedDialog& self) {
        auto& d = static_cast<ExchangeDialog&>(self);
        EXPECT_EQ(CString(TEXT("99")), d.EditText());
        EXPECT_EQ(0, d.editChanges) << "the first exchange wrote the box silently";
    };
    dialog.onRunning = [](ScriptedDialog& self) {
        auto& d = static_cast<ExchangeDialog&>(self);
        d.m_strText = TEXT("123");
        d.UpdateData(FALSE);
        EXPECT_EQ(CString(TEXT("123")), d.EditText());
        EXPECT_EQ(0, d.editChanges);

        d.insideSetText = true;
        d.GetDlgItem(IDC_EDIT)->SetWindowText(TEXT("4567"));
        d.insideSetText = false;
        EXPECT_EQ(1, d.editChanges);
        EXPECT_TRUE(d.changeArrivedNested) << "the handler runs inside SetWindowText";

        // Saving reads back the text SetWindowText put there, not the member's old "123".
        EXPECT_TRUE(d.UpdateData(TRUE));
        EXPECT_EQ(CString(TEXT("4567")), d.m_strText);
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
}

// The load at start-up limits typing to 5, but code can still set six characters. Focus goes to
// the button first, so the later check shows that the failed save moved focus back to the edit box
// and selected all 6 characters (0 to 6).
TEST(DataExchange, MaxCharsLimitsTypingAndRejectsLongerText) {
    MessageBoxRecorder boxes;
    ExchangeDialog dialog;
    dialog.onRunning = [](ScriptedDialog& self) {
        auto& d = static_cast<ExchangeDialog&>(self);
        HWND edit = ::GetDlgItem(d.m_hWnd, IDC_EDIT);
        EXPECT_EQ(5, ::SendMessage(edit, EM_GETLIMITTEXT, 0, 0));

        d.Check(IDC_RADIO_SECOND, true);
        ::SetWindowText(edit, TEXT("123456")); // code can put more than the limit there
        ::SetFocus(::GetDlgItem(d.m_hWnd, IDC_BUTTON));
        EXPECT_FALSE(d.UpdateData(TRUE));

        ASSERT_EQ(1u, MessageBoxRecorder::texts.size());
        EXPECT_EQ(L"Enter no more than 5 characters.", MessageBoxRecorder::texts[0]);
        // Only the icon bits are compared, so other style flags the framework adds do not matter.
        EXPECT_EQ(UINT(MB_ICONEXCLAMATION), MessageBoxRecorder::styles[0] & MB_ICONMASK);
        EXPECT_EQ(edit, ::GetFocus());
        DWORD start = 0, end = 0;
        ::SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(0u, start);
        EXPECT_EQ(6u, end);
        EXPECT_EQ(CString(TEXT("123456")), d.m_strText) << "the members keep what was read";
        // The radio exchange ran before the length check failed, so its result of 1 stays in the
        // member.
        EXPECT_EQ(1, d.m_nChoice);
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
}

// Enter tries OK, whose save fails on the 7 characters and records one message box while the
// dialog stays open; the queued Escape then cancels, so the result is IDCANCEL.
TEST(DataExchange, EnterWithTooLongTextKeepsTheDialogOpen) {
    MessageBoxRecorder boxes;
    ExchangeDialog dialog;
    dialog.onRunning = [](ScriptedDialog& self) {
        HWND edit = ::GetDlgItem(self.m_hWnd, IDC_EDIT);
        ::SetWindowText(edit, TEXT("1234567"));
        ::SetFocus(edit);
        ::PostMessage(edit, WM_KEYDOWN, VK_RETURN, 0);
        ::PostMessage(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    };
    EXPECT_EQ(IDCANCEL, dialog.DoModal()) << "Enter failed validation; Esc ended the dialog";
    EXPECT_EQ(1u, MessageBoxRecorder::texts.size());
}

} // namespace
