// The main dialog's set-up, run once while DoModal creates it.
#include "pwm_sample_dlg.h"

#include "pwm_tables.h"
#include "resource.h"

#include "framework/menu.h"

#include "pwm_device.h"

BOOL C_PWM_SampleDlg::OnInitDialog() {
    // 1. Binds the control members and pushes the members into the controls.
    CTrayDialog::OnInitDialog();

    // 2. The About item of the system menu.
    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    // 3. The lists, in table order: they are not sorted, so an item's index is its position.
    for (const char* item : kFreqItems)
        m_comboFreq.AddString(item);
    for (const char* item : kPortItems)
        m_comboPort.AddString(item);

    // 4. Every start begins enabled, whatever the last run ended with.
    m_checkEnable.SetCheck(BST_CHECKED);

    // 5. The notification icon's record and menu; the icon appears with the minimize of step 7.
    SetTrayIcon(IDR_MAINFRAME);
    SetTrayTip("PWM Controller");
    SetTrayMenu(IDR_TRAYMENU);

    // 6. The only time the device is opened.
    QORPWMInit();

    // 7. Posted, so that the dialog hides behind its icon as soon as its loop runs.
    PostMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);

    // 8. The members into the controls again.
    UpdateData(FALSE);

    // 9. The settings, restored from the registry, or created with the defaults on the first run.
    LoadSettings();

    // 10. The slider; a stored duty outside 0 to 100 becomes the position the slider clamps it to.
    m_sliderDuty.SetRange(0, 100, TRUE);
    m_sliderDuty.SetPos(m_nValue);
    m_sliderDuty.SetLineSize(1);
    m_sliderDuty.SetPageSize(1);
    m_nValue = m_sliderDuty.GetPos();
    ShowDuty(m_nValue);

    // 11. The device gets the restored settings.
    ProgramDevice();

    // 12. The custom box is usable only with "Customize". Its text runs its handler, which saves and
    // programs the device once more.
    GetDlgItem(IDC_EDIT_FREQ)->EnableWindow(m_nFreqID == kCustomFreqIndex);
    GetDlgItem(IDC_EDIT_FREQ)->SetWindowText(m_strFreqText);

    // 13. A duty on a preset marks its radio and its menu item, and is applied once more.
    FollowDutyPreset(m_nValue);

    return TRUE;
}
