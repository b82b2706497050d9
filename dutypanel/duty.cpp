// The duty cycle, set three ways: the preset radios, the tray menu's duty commands and the slider.
// Also the apply sequence that every control handler ends with.
#include "pwm_sample_dlg.h"

#include "pwm_device.h"
#include "pwm_tables.h"
#include "resource.h"

void C_PWM_SampleDlg::OnDuty0() {
    ChooseDutyPreset(0);
}
void C_PWM_SampleDlg::OnDuty25() {
    ChooseDutyPreset(1);
}
void C_PWM_SampleDlg::OnDuty50() {
    ChooseDutyPreset(2);
}
void C_PWM_SampleDlg::OnDuty75() {
    ChooseDutyPreset(3);
}
void C_PWM_SampleDlg::OnDuty100() {
    ChooseDutyPreset(4);
}

// A tray menu command checks its radio, then goes the radio's way; also while the dialog is hidden
// and while the duty controls are disabled.
void C_PWM_SampleDlg::ChooseDutyPreset(int nPreset) {
    m_nDutyPreset = nPreset;
    UpdateData(FALSE);
    OnBnClickedRadioDuty();
}

void C_PWM_SampleDlg::OnBnClickedRadioDuty() {
    UpdateData(TRUE);
    const int nPortIndex = m_comboPort.GetCurSel();
    if (!IsDutyPreset(m_nDutyPreset))
        return;

    const int nDuty = DutyOfPreset(m_nDutyPreset);
    for (int preset = 0; preset < kDutyPresetCount; ++preset)
        m_menuTray.CheckMenuItem(CommandOfPreset(preset),
                                 MF_BYCOMMAND | (preset == m_nDutyPreset ? MF_CHECKED : MF_UNCHECKED));
    ShowDuty(nDuty);
    m_sliderDuty.SetPos(nDuty);

    CollectSettings(nPortIndex);
    ProgramDevice();
    SaveSettings(nPortIndex);
}

// Every message from the slider programs and saves, each TB_THUMBTRACK of a drag included; one that
// ends on a preset then goes the preset's way as well.
void C_PWM_SampleDlg::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    UpdateData(TRUE);
    if (pScrollBar != &m_sliderDuty) {
        CTrayDialog::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }

    const int nDuty = m_sliderDuty.GetPos();
    ShowDuty(nDuty);
    const int nPortIndex = m_comboPort.GetCurSel();
    CollectSettings(nPortIndex);
    ProgramDevice();
    SaveSettings(nPortIndex);
    FollowDutyPreset(nDuty);
}

// A duty on a preset checks the preset's radio and applies it as its click would; any other duty
// leaves the radios and the check marks on the last preset chosen.
void C_PWM_SampleDlg::FollowDutyPreset(int nDuty) {
    const int preset = PresetOfDuty(nDuty);
    if (preset == kNoDutyPreset)
        return;
    m_nDutyPreset = preset;
    UpdateData(FALSE);
    OnBnClickedRadioDuty();
}

void C_PWM_SampleDlg::ShowDuty(int nDuty) {
    CString strDuty;
    strDuty.Format("%d%%", nDuty);
    m_staticDuty.SetWindowText(strDuty);
}

// The slider draws itself.
void C_PWM_SampleDlg::OnNMCustomdrawSliderDuty(NMHDR*, LRESULT* pResult) {
    *pResult = CDRF_DODEFAULT;
}

// Never sent: the duty text has no SS_NOTIFY.
void C_PWM_SampleDlg::OnStnClickedStaticDuty() {}

// Apply steps 1 to 3: the port, the duty and the frequency index from the controls. An index the port
// list does not hold (-1: nothing selected) keeps the last port number.
void C_PWM_SampleDlg::CollectControls(int nPortIndex) {
    if (HasPortTableEntry(nPortIndex))
        m_nPort = PortTable[nPortIndex];
    m_nValue = m_sliderDuty.GetPos();
    m_nFreqID = m_comboFreq.GetCurSel();
}

// Apply steps 1 to 5: the controls into the members; no control changes.
void C_PWM_SampleDlg::CollectSettings(int nPortIndex) {
    CollectControls(nPortIndex);
    m_strFreq.Format("%d", m_nFreq);
    m_nCurFreq = m_nFreq;
}

// Apply step 6. Every device call passes these four members, so they always hold the last call's
// arguments, which a resume repeats.
void C_PWM_SampleDlg::ProgramDevice() {
    QORPWM(m_nPort, m_bEnable, m_nCurFreq, m_nValue);
}
