// Message maps: the most derived entry wins, base maps follow, unlisted messages get the default
// processing, and every entry kind hands its handler the arguments the message carries.

#include "tests/support/scripted_dialog.h"
#include "test_resource.h"

#include "framework/slider_ctrl.h"
#include "framework/data_exchange.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Private messages: one handled only by the base map, one by both maps.
constexpr UINT kOnlyInBase = WM_APP + 1;
constexpr UINT kInBoth = WM_APP + 2;

// The base handlers return 1 and 2 so the result shows which map answered.
class BaseDialog : public ScriptedDialog {
public:
    BaseDialog() : ScriptedDialog(IDD_EXCHANGE) {}
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        static const MessageMapEntry entries[] = {
            msg::Message<&BaseDialog::OnOnlyInBase>(kOnlyInBase),
            msg::Message<&BaseDialog::OnInBoth>(kInBoth),
        };
        static const MessageMap map(ScriptedDialog::GetThisMessageMap(), entries);
        return &map;
    }

private:
    LRESULT OnOnlyInBase(WPARAM, LPARAM) { return 1; }
    LRESULT OnInBoth(WPARAM, LPARAM) { return 2; }
};

// Overrides kInBoth with 22 and adds WM_SETTEXT, which it either swallows or hands to the default
// processing.
class DerivedDialog : public BaseDialog {
public:
    bool passSetTextOn = false;
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        static const MessageMapEntry entries[] = {
            msg::Message<&DerivedDialog::OnInBoth>(kInBoth),
            msg::Message<&DerivedDialog::OnSetText>(WM_SETTEXT),
        };
        static const MessageMap map(BaseDialog::GetThisMessageMap(), entries);
        return &map;
    }

private:
    LRESULT OnInBoth(WPARAM, LPARAM) { return 22; }
    // Returning TRUE without calling Default() leaves the caption unchanged, while Default() runs
    // the ordinary handling of the current message.
    LRESULT OnSetText(WPARAM, LPARAM) { return passSetTextOn ? Default() : TRUE; }
};

CString CaptionOf(const CWnd& wnd) {
    CString text;
    wnd.GetWindowText(text);
    return text;
}

// 22 rather than 2 shows the derived entry wins, and 1 shows the search falls back to the base
// map. The caption keeps the template's "Exchange" until the text is passed on; after that the
// dialog's own processing reports 9, the length of "passed on".
TEST(MessageMap, MostDerivedEntryFirstThenBaseMapsThenDefault) {
    DerivedDialog dialog;
    dialog.onRunning = [](ScriptedDialog& self) {
        auto& derived = static_cast<DerivedDialog&>(self);
        EXPECT_EQ(22, derived.SendMessage(kInBoth));
        EXPECT_EQ(1, derived.SendMessage(kOnlyInBase));

        derived.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(TEXT("kept out")));
        EXPECT_EQ(CString(TEXT("Exchange")), CaptionOf(derived)) << "a handler that does not pass the message on";
        derived.passSetTextOn = true;
        derived.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(TEXT("passed on")));
        EXPECT_EQ(CString(TEXT("passed on")), CaptionOf(derived)) << "Default() runs the default processing";

        // WM_GETTEXTLENGTH is in no map: the dialog's own processing answers.
        EXPECT_EQ(9, derived.SendMessage(WM_GETTEXTLENGTH));
        derived.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
}

// Records what each kind of entry hands its handler.
class CrackingDialog : public ScriptedDialog {
public:
    CrackingDialog() : ScriptedDialog(IDD_EXCHANGE) {}
    std::string log;
    CSliderCtrl m_trackbar;
    // A value compared only as a number against the WM_QUERYDRAGICON result; it is never used as
    // an icon.
    HICON dragIcon = reinterpret_cast<HICON>(0x1234);

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        // One entry of each kind, so each test case hits exactly one handler or, for unmatched
        // codes, none.
        static const MessageMapEntry entries[] = {
            msg::SysCommand<&CrackingDialog::OnSysCommand>(),
            msg::QueryDragIcon<&CrackingDialog::OnQueryDragIcon>(),
            msg::HScroll<&CrackingDialog::OnHScroll>(),
            msg::PowerBroadcast<&CrackingDialog::OnPowerBroadcast>(),
            msg::Message<&CrackingDialog::OnUser>(WM_USER + 1),
            msg::Command<&CrackingDialog::OnItemOne>(ID_ITEM_ONE),
            msg::ControlNotification<&CrackingDialog::OnEditChange>(EN_CHANGE, IDC_EDIT),
            msg::ControlNotification<&CrackingDialog::OnButtonClicked>(BN_CLICKED, IDC_BUTTON),
            msg::Notify<&CrackingDialog::OnCustomDraw>(NM_CUSTOMDRAW, IDC_TRACKBAR),
        };
        static const MessageMap map(ScriptedDialog::GetThisMessageMap(), entries);
        return &map;
    }

protected:
    // Attaching the trackbar lets WM_HSCROLL resolve its lParam handle to this member.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TRACKBAR, m_trackbar); }

private:
    void Record(const std::string& line) { log += line + ";"; }
    // Both values are logged in decimal so the test can see them passed through unchanged.
    void OnSysCommand(UINT id, LPARAM lParam) { Record("sys " + std::to_string(id) + " " + std::to_string(lParam)); }
    HCURSOR OnQueryDragIcon() { return dragIcon; }
    // The source is this member when lParam names the attached trackbar, and null when lParam is
    // 0.
    void OnHScroll(UINT code, UINT position, CWnd* source) {
        Record("hscroll " + std::to_string(code) + " " + std::to_string(position) +
               (source == &m_trackbar ? " trackbar" : source == nullptr ? " none" : " other"));
    }
    // Returns 77 so the test can see the handler's return value become the message result.
    UINT OnPowerBroadcast(UINT event, LPARAM data) {
        Record("power " + std::to_string(event) + " " + std::to_string(data));
        return 77;
    }
    LRESULT OnUser(WPARAM wParam, LPARAM lParam) {
        Record("user " + std::to_string(wParam) + " " + std::to_string(lParam));
        return 55;
    }
    void OnItemOne() { Record("item one"); }
    void OnEditChange() { Record("edit change"); }
    void OnButtonClicked() { Record("button clicked"); }
    // The value written through result becomes the WM_NOTIFY result, CDRF_NOTIFYITEMDRAW here.
    void OnCustomDraw(NMHDR* header, LRESULT* result) {
        Record("custom draw " + std::to_string(header->idFrom));
        *result = CDRF_NOTIFYITEMDRAW;
    }
};

// Each case sends one message and checks both the result and the log. For example, 0xF012 logs as
// 61458 and the lParam 0x00340012 as 3407890, passed through whole. EN_SETFOCUS and NM_CLICK match
// no entry, so they log nothing and return 0.
TEST(MessageMap, EachEntryKindCracksItsArguments) {
    CrackingDialog dialog;
    dialog.onRunning = [](ScriptedDialog& self) {
        auto& d = static_cast<CrackingDialog&>(self);
        HWND trackbar = d.m_trackbar.m_hWnd;
        HWND edit = ::GetDlgItem(d.m_hWnd, IDC_EDIT);
        // NM_ codes are negative, so they are cast to the UINT field.
        NMHDR header{trackbar, IDC_TRACKBAR, static_cast<UINT>(NM_CUSTOMDRAW)};
        NMHDR otherCode{trackbar, IDC_TRACKBAR, static_cast<UINT>(NM_CLICK)};
        struct Case {
            UINT message;
            WPARAM wParam;
            LPARAM lParam;
            LRESULT result;
            std::string log;
        } cases[] = {
            {WM_SYSCOMMAND, 0xF012, 0x00340012, 0, "sys 61458 3407890;"},
            {WM_QUERYDRAGICON, 0, 0, 0x1234, ""},
            {WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 33), reinterpret_cast<LPARAM>(trackbar), 0, "hscroll 5 33 trackbar;"},
            {WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0, 0, "hscroll 1 0 none;"},
            {WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 99, 77, "power 18 99;"},
            {WM_USER + 1, 1, WM_LBUTTONDBLCLK, 55, "user 1 515;"},
            {WM_COMMAND, MAKEWPARAM(ID_ITEM_ONE, 0), 0, 0, "item one;"},
            {WM_COMMAND, MAKEWPARAM(IDC_EDIT, EN_CHANGE), reinterpret_cast<LPARAM>(edit), 0, "edit change;"},
            {WM_COMMAND, MAKEWPARAM(IDC_EDIT, EN_SETFOCUS), reinterpret_cast<LPARAM>(edit), 0, ""},
            {WM_COMMAND, MAKEWPARAM(IDC_BUTTON, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(d.m_hWnd, IDC_BUTTON)), 0,
             "button clicked;"},
            {WM_NOTIFY, IDC_TRACKBAR, reinterpret_cast<LPARAM>(&header), CDRF_NOTIFYITEMDRAW, "custom draw 302;"},
            {WM_NOTIFY, IDC_TRACKBAR, reinterpret_cast<LPARAM>(&otherCode), 0, ""},
        };
        for (const Case& c : cases) {
            // Cleared per case so each log holds only that message's handler calls.
            d.log.clear();
            EXPECT_EQ(c.result, d.SendMessage(c.message, c.wParam, c.lParam)) << "message " << c.message;
            EXPECT_EQ(c.log, d.log) << "message " << c.message;
        }
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
}

} // namespace
