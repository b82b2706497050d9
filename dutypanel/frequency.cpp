// The frequency: a preset of the list, or, once "Customize" is chosen, the number in the custom box.
#include "pwm_sample_dlg.h"

#include "pwm_tables.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The box's number, held to what five digits can hold: a paste or another program's WM_SETTEXT can
// still put a sign or more digits there, and neither the device nor "Freq" may get such a number.
int FreqOfBox(const CString& strFreq) {
    return static_cast<int>(std::clamp(std::strtol(strFreq, nullptr, 10), 0L, long{kMaxFreq}));
}

} // namespace

void C_PWM_SampleDlg::OnCbnSelchangeComboFreq() {
    const int nFreqIndex = m_comboFreq.GetCurSel();
    UpdateData(TRUE);

    if (nFreqIndex == kCustomFreqIndex) {
        // The number already in the box, the last preset's or the operator's own, is the frequency.
        GetDlgItem(IDC_EDIT_FREQ)->EnableWindow(TRUE);
        const int nPortIndex = m_comboPort.GetCurSel();
        CollectControls(nPortIndex);
        m_nFreq = FreqOfBox(m_strFreq);
        // m_nCurFreq equals that number already: every change of the box's text set both.
        ProgramDevice();
        SaveSettings(nPortIndex);
        return;
    }

    // A preset; with no selection the frequency stays as it is.
    if (HasFreqTableEntry(nFreqIndex)) {
        m_nFreq = FreqOfIndex(nFreqIndex);
        m_nCurFreq = m_nFreq;
    }
    GetDlgItem(IDC_EDIT_FREQ)->EnableWindow(FALSE);
    const int nPortIndex = m_comboPort.GetCurSel();
    CollectControls(nPortIndex);
    // The box reports its new text at once: its handler saves and programs the device in here first.
    CString strFreq;
    strFreq.Format("%d", m_nFreq);
    GetDlgItem(IDC_EDIT_FREQ)->SetWindowText(strFreq);
    SaveSettings(nPortIndex);
    ProgramDevice();
}

// Runs for every change of the box's text: each keystroke, and each text that code sets with
// SetWindowText, nested in that code. Text that the data exchange writes does not get here.
void C_PWM_SampleDlg::OnEnChangeEditFreq() {
    UpdateData(TRUE);
    m_nFreq = FreqOfBox(m_strFreq);
    m_nCurFreq = m_nFreq;
    const int nPortIndex = m_comboPort.GetCurSel();
    CollectControls(nPortIndex);
    // The box keeps what was typed (00500, say); the members take the number's own text.
    m_strFreqText.Format("%d", m_nFreq);
    m_strFreq = m_strFreqText;
    SaveSettings(nPortIndex);
    ProgramDevice();
}
