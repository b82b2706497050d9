/*
 * The main dialog's frame: its construction, the data exchange that binds the controls and the
 * custom frequency text, and one message map that routes menu, control, scroll and power messages
 * to handlers defined across the dutypanel files. Its own handlers add the About box, draw the
 * icon while iconic and turn a close into a posted minimize. The static map is built on the first
 * call and chains to CTrayDialog's map for every message it does not list.
 */
#include "pwm_sample_dlg.h"

#include "about_dlg.h"
#include "resource.h"

#include "framework/data_exchange.h"
#include "framework/paint_dc.h"
#include "framework/point.h"
#include "framework/win_app.h"

// m_nDutyPreset starts at -1, so the first exchange into the controls leaves every duty radio
// unchecked until a preset is chosen.
C_PWM_SampleDlg::C_PWM_SampleDlg()
    : CTrayDialog(IDD_PWM_DIALOG),
      m_hIcon(::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME))), m_nDutyPreset(-1) {}

// Nothing to undo on the way out: each change was saved when it was made, and the device stays open.
C_PWM_SampleDlg::~C_PWM_SampleDlg() = default;

// DDV_MaxChars must follow DDX_Text, since it acts on the last control prepared: loading limits
// the box to five characters, and saving rejects a longer text.
void C_PWM_SampleDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_RADIO_DUTY0, m_nDutyPreset);
    DDX_Control(pDX, IDC_SLIDER_DUTY, m_sliderDuty);
    DDX_Control(pDX, IDC_STATIC_DUTY, m_staticDuty);
    DDX_Control(pDX, IDC_COMBO_FREQ, m_comboFreq);
    DDX_Control(pDX, IDC_CHECK_ENABLE, m_checkEnable);
    DDX_Control(pDX, IDC_COMBO_PORT, m_comboPort);
    DDX_Text(pDX, IDC_EDIT_FREQ, m_strFreq);
    DDV_MaxChars(pDX, m_strFreq, 5);
}

const MessageMap* C_PWM_SampleDlg::GetThisMessageMap() {
    static const MessageMapEntry entries[] = {
        msg::SysCommand<&C_PWM_SampleDlg::OnSysCommand>(),
        msg::Paint<&C_PWM_SampleDlg::OnPaint>(),
        msg::QueryDragIcon<&C_PWM_SampleDlg::OnQueryDragIcon>(),
        msg::Close<&C_PWM_SampleDlg::OnClose>(),
        msg::Command<&C_PWM_SampleDlg::OnDuty0>(ID_DUTY_0),
        msg::Command<&C_PWM_SampleDlg::OnDuty25>(ID_DUTY_25),
        msg::Command<&C_PWM_SampleDlg::OnDuty50>(ID_DUTY_50),
        msg::Command<&C_PWM_SampleDlg::OnDuty75>(ID_DUTY_75),
        msg::Command<&C_PWM_SampleDlg::OnDuty100>(ID_DUTY_100),
        msg::ControlNotification<&C_PWM_SampleDlg::OnBnClickedRadioDuty>(BN_CLICKED, IDC_RADIO_DUTY0),
        msg::ControlNotification<&C_PWM_SampleDlg::OnBnClickedRadioDuty>(BN_CLICKED, IDC_RADIO_DUTY25),
        msg::ControlNotification<&C_PWM_SampleDlg::OnBnClickedRadioDuty>(BN_CLICKED, IDC_RADIO_DUTY50),
        msg::ControlNotification<&C_PWM_SampleDlg::OnBnClickedRadioDuty>(BN_CLICKED, IDC_RADIO_DUTY75),
        msg::ControlNotification<&C_PWM_SampleDlg::OnBnClickedRadioDuty>(BN_CLICKED, IDC_RADIO_DUTY100),
        msg::Notify<&C_PWM_SampleDlg::OnNMCustomdrawSliderDuty>(NM_CUSTOMDRAW, IDC_SLIDER_DUTY),
        msg::ControlNotification<&C_PWM_SampleDlg::OnStnClickedStaticDuty>(STN_CLICKED, IDC_STATIC_DUTY),
        msg::HScroll<&C_PWM_SampleDlg::OnHScroll>(),
        msg::PowerBroadcast<&C_PWM_SampleDlg::OnPowerBroadcast>(),
        msg::ControlNotification<&C_PWM_SampleDlg::OnCbnSelchangeComboFreq>(CBN_SELCHANGE, IDC_COMBO_FREQ),
        msg::ControlNotification<&C_PWM_SampleDlg::OnCbnSelchangeComboPort>(CBN_SELCHANGE, IDC_COMBO_PORT),
        msg::ControlNotification<&C_PWM_SampleDlg::OnBnClickedCheckEnable>(BN_CLICKED, IDC_CHECK_ENABLE),
        msg::ControlNotification<&C_PWM_SampleDlg::OnEnChangeEditFreq>(EN_CHANGE, IDC_EDIT_FREQ),
    };
    static const MessageMap map(CTrayDialog::GetThisMessageMap(), entries);
    return &map;
}

void C_PWM_SampleDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The low four bits of a system command belong to the system, so they are masked off before
    // the comparison.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
        return;
    }
    // The minimize among them: CTrayDialog hides the dialog behind its icon instead.
    CTrayDialog::OnSysCommand(nID, lParam);
}

// Only a minimize from elsewhere gets here iconic: the dialog itself hides instead of minimizing.
void C_PWM_SampleDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = ::GetSystemMetrics(SM_CXICON);
    const int cyIcon = ::GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Centres the icon, rounding up: a client width of 33 and an icon width of 32 give x = (33 -
    // 32 + 1) / 2 = 1.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR C_PWM_SampleDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}

// Closing only hides: the dialog ends through Enter or Esc alone.
void C_PWM_SampleDlg::OnClose() {
    // Posted rather than sent, so the minimize runs through OnSysCommand after this handler has
    // returned.
    PostMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
}
