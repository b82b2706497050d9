// The port list, the enable box and the resume from sleep. The two controls save before they program
// the device, and neither reads the controls back through the data exchange.
#include "pwm_sample_dlg.h"

#include "resource.h"

namespace {

// Greyed out while the output is disabled, in this order. The custom frequency box belongs to the
// frequency handling, and the check box itself stays usable.
constexpr int kSettingControls[] = {IDC_RADIO_DUTY0,  IDC_RADIO_DUTY25,  IDC_RADIO_DUTY50,
                                    IDC_RADIO_DUTY75, IDC_RADIO_DUTY100, IDC_SLIDER_DUTY,
                                    IDC_STATIC_DUTY,  IDC_COMBO_FREQ,    IDC_COMBO_PORT};

} // namespace

// Only the newly chosen port is programmed; the one chosen before is left as it was.
void C_PWM_SampleDlg::OnCbnSelchangeComboPort() {
    const int nPortIndex = m_comboPort.GetCurSel();
    CollectSettings(nPortIndex);
    SaveSettings(nPortIndex);
    ProgramDevice();
}

void C_PWM_SampleDlg::OnBnClickedCheckEnable() {
    // The automatic check box has toggled itself already.
    const BOOL bChecked = m_checkEnable.GetCheck() == BST_CHECKED;
    for (int nID : kSettingControls)
        GetDlgItem(nID)->EnableWindow(bChecked);
    m_bEnable = bChecked ? 1 : 0;

    const int nPortIndex = m_comboPort.GetCurSel();
    CollectSettings(nPortIndex);
    SaveSettings(nPortIndex);
    ProgramDevice();
}

// After an automatic resume the device gets the last call again; nothing else changes.
UINT C_PWM_SampleDlg::OnPowerBroadcast(UINT nPowerEvent, LPARAM) {
    if (nPowerEvent == PBT_APMRESUMEAUTOMATIC)
        ProgramDevice();
    return static_cast<UINT>(Default());
}
