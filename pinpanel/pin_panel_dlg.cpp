/*
 * Runs the GPIO dialog. OnInitDialog opens the GPIO library, disables the input radios, shows each
 * input's level on its own radios and on its paired output's, and starts a one-second timer whose
 * ticks read the inputs again. A click on an output radio reaches, through the message map, a
 * handler that drives one fixed pin and level. DriveOutput and ReadInput record each request in
 * m_request before calling the library.
 */
#include "pinpanel/pin_panel_dlg.h"

#include "pinpanel/about_dlg.h"
#include "pinpanel/resource.h"

#include "devices/gpio_device.h"
#include "framework/menu.h"
#include "framework/paint_dc.h"
#include "framework/point.h"
#include "framework/win_app.h"

namespace {

// Output pin 61+k is paired with input pin 54+k; each pin has a "High" and a "Low" radio.
struct PinPair {
    // The pins go to the GPIO library; the four ints are radio control ids, looked up with
    // GetDlgItem.
    unsigned char outputPin;
    int outputHigh;
    int outputLow;
    unsigned char inputPin;
    int inputHigh;
    int inputLow;
};

// Row k pairs output 61+k with input 54+k; OnInitDialog and OnTimer walk all rows, while the click
// handlers name their pins directly.
constexpr PinPair kPins[] = {
    {61, IDC_RADIO_GPO61_HIGH, IDC_RADIO_GPO61_LOW, 54, IDC_RADIO_GPI54_HIGH, IDC_RADIO_GPI54_LOW},
    {62, IDC_RADIO_GPO62_HIGH, IDC_RADIO_GPO62_LOW, 55, IDC_RADIO_GPI55_HIGH, IDC_RADIO_GPI55_LOW},
    {63, IDC_RADIO_GPO63_HIGH, IDC_RADIO_GPO63_LOW, 56, IDC_RADIO_GPI56_HIGH, IDC_RADIO_GPI56_LOW},
    {64, IDC_RADIO_GPO64_HIGH, IDC_RADIO_GPO64_LOW, 57, IDC_RADIO_GPI57_HIGH, IDC_RADIO_GPI57_LOW},
};

// OnInitDialog starts the timer with this id and OnClose kills it with the same one.
constexpr UINT_PTR kRefreshTimer = 0;

} // namespace

C_GPIO_SampleDlg::C_GPIO_SampleDlg(CWnd* pParent) : CDialog(IDD_GPIO_DIALOG, pParent) {
    m_hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_MAINFRAME));
}

const MessageMap* C_GPIO_SampleDlg::GetThisMessageMap() {
    using Dlg = C_GPIO_SampleDlg;
    // Built once, on the first call; each BN_CLICKED entry ties one output radio's id to its
    // handler, with CDialog's map as the parent.
    static const MessageMapEntry entries[] = {
        msg::SysCommand<&Dlg::OnSysCommand>(),
        msg::Paint<&Dlg::OnPaint>(),
        msg::QueryDragIcon<&Dlg::OnQueryDragIcon>(),
        msg::ControlNotification<&Dlg::OnBnClickedButtonUpdate>(BN_CLICKED, IDC_BUTTON_UPDATE),
        msg::Close<&Dlg::OnClose>(),
        msg::Timer<&Dlg::OnTimer>(),
        msg::ControlNotification<&Dlg::OnBnClickedRadioGpo61High>(BN_CLICKED, IDC_RADIO_GPO61_HIGH),
        msg::ControlNotification<&Dlg::OnBnClickedRadioGpo61Low>(BN_CLICKED, IDC_RADIO_GPO61_LOW),
        msg::ControlNotification<&Dlg::OnBnClickedRadioGpo62High>(BN_CLICKED, IDC_RADIO_GPO62_HIGH),
        msg::ControlNotification<&Dlg::OnBnClickedRadioGpo62Low>(BN_CLICKED, IDC_RADIO_GPO62_LOW),
        msg::ControlNotification<&Dlg::OnBnClickedRadioGpo63High>(BN_CLICKED, IDC_RADIO_GPO63_HIGH),
        msg::ControlNotification<&Dlg::OnBnClickedRadioGpo63Low>(BN_CLICKED, IDC_RADIO_GPO63_LOW),
        msg::ControlNotification<&Dlg::OnBnClickedRadioGpo64High>(BN_CLICKED, IDC_RADIO_GPO64_HIGH),
        msg::ControlNotification<&Dlg::OnBnClickedRadioGpo64Low>(BN_CLICKED, IDC_RADIO_GPO64_LOW),
    };
    static const MessageMap map(CDialog::GetThisMessageMap(), entries);
    return &map;
}

BOOL C_GPIO_SampleDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    // GetSystemMenu can give nullptr; the separator and About item are added only when
    // IDS_ABOUTBOX loads non-empty.
    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != nullptr) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    QORGPIOInit();

    // The inputs are shown, never set: their radios take no clicks.
    for (const PinPair& pair : kPins) {
        // Every id in kPins must exist in the dialog template, since GetDlgItem's result is used
        // with no null check.
        GetDlgItem(pair.inputHigh)->EnableWindow(FALSE);
        GetDlgItem(pair.inputLow)->EnableWindow(FALSE);
    }

    // The outputs start out showing what their paired inputs read; nothing is driven yet.
    for (const PinPair& pair : kPins) {
        const bool high = ReadInput(pair.inputPin);
        ShowLevel(pair.inputHigh, pair.inputLow, high);
        ShowLevel(pair.outputHigh, pair.outputLow, high);
    }

    // With no callback, each tick comes as WM_TIMER, which the map sends to OnTimer once a second.
    SetTimer(kRefreshTimer, 1000, nullptr);
    return TRUE;
}

void C_GPIO_SampleDlg::OnSysCommand(UINT nID, LPARAM) {
    // The low four bits of a system command are for the system's own use, so they are masked:
    // 0x0013 & 0xFFF0 = 0x0010, IDM_ABOUTBOX.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        Default();
    }
}

void C_GPIO_SampleDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        // WM_ICONERASEBKGND has the icon's background erased on the paint DC before the icon goes
        // on top.
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

        // The icon centred in the client rectangle of the minimized window.
        const int cxIcon = ::GetSystemMetrics(SM_CXICON);
        const int cyIcon = ::GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        // The +1 rounds an odd gap up: a client 41 wide with a 32-wide icon gives (41 - 32 + 1) /
        // 2 = 5.
        const int x = (rect.Width() - cxIcon + 1) / 2;
        const int y = (rect.Height() - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
    } else {
        CDialog::OnPaint();
    }
}

HCURSOR C_GPIO_SampleDlg::OnQueryDragIcon() {
    // Windows shows this while the minimized window is dragged; an HICON may stand for an HCURSOR.
    return static_cast<HCURSOR>(m_hIcon);
}

void C_GPIO_SampleDlg::OnBnClickedButtonUpdate() {}

void C_GPIO_SampleDlg::OnClose() {
    KillTimer(kRefreshTimer);
    Default();
}

void C_GPIO_SampleDlg::OnTimer(UINT_PTR) {
    for (const PinPair& pair : kPins)
        ShowLevel(pair.inputHigh, pair.inputLow, ReadInput(pair.inputPin));
    Default();
}

// Each of the eight handlers fixes one pin and level: Gpo62Low, for example, drives pin 62 at 0.
void C_GPIO_SampleDlg::OnBnClickedRadioGpo61High() {
    DriveOutput(61, 1);
}
void C_GPIO_SampleDlg::OnBnClickedRadioGpo61Low() {
    DriveOutput(61, 0);
}
void C_GPIO_SampleDlg::OnBnClickedRadioGpo62High() {
    DriveOutput(62, 1);
}
void C_GPIO_SampleDlg::OnBnClickedRadioGpo62Low() {
    DriveOutput(62, 0);
}
void C_GPIO_SampleDlg::OnBnClickedRadioGpo63High() {
    DriveOutput(63, 1);
}
void C_GPIO_SampleDlg::OnBnClickedRadioGpo63Low() {
    DriveOutput(63, 0);
}
void C_GPIO_SampleDlg::OnBnClickedRadioGpo64High() {
    DriveOutput(64, 1);
}
void C_GPIO_SampleDlg::OnBnClickedRadioGpo64Low() {
    DriveOutput(64, 0);
}

// The radio marks itself and clears its partner; the handler only drives the pin.
void C_GPIO_SampleDlg::DriveOutput(unsigned char pin, unsigned char level) {
    m_request.kind = 1;
    m_request.pin = pin;
    m_request.level = level;
    QORGPO(1, pin, level);
}

// True for any nonzero byte: 1 and 238 both read as high.
bool C_GPIO_SampleDlg::ReadInput(unsigned char pin) {
    m_request.kind = 0;
    m_request.pin = pin;
    // Should the library return without writing the byte, "Low" is shown rather than a stale byte.
    m_request.value = 0;
    QORGPI(0, pin, &m_request.value);
    return m_request.value != 0;
}

// Marks the radio of the level, then clears its partner.
void C_GPIO_SampleDlg::ShowLevel(int highId, int lowId, bool high) {
    // A check set by message leaves the pair's other radio as it was, so both radios are set
    // explicitly.
    GetDlgItem(high ? highId : lowId)->SendMessage(BM_SETCHECK, BST_CHECKED);
    GetDlgItem(high ? lowId : highId)->SendMessage(BM_SETCHECK, BST_UNCHECKED);
}
