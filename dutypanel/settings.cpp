// The four settings kept under HKEY_CURRENT_USER\Software\PWM: read or created at start-up, and
// written again, all four, by SaveSettings after every change.
#include "pwm_sample_dlg.h"

#include "pwm_tables.h"
#include "resource.h"

#include "framework/reg_key.h"

#include <cstdlib>

namespace {

constexpr const char kSettingsKey[] = "Software\\PWM";
// Read and write, also where the key is only read.
constexpr REGSAM kSettingsAccess = KEY_READ | KEY_WRITE;

// The first run's settings; also what start-up takes for a value it cannot use.
constexpr int kDefaultPortIndex = 6; // "Port 14"
constexpr int kDefaultFreqID = 7;    // "200 Hz"
constexpr int kDefaultFreq = 200;
constexpr int kDefaultValue = 50;

// A stored number, whatever the value's type, if its data is 4 bytes long; otherwise the default.
int ReadStored(const CRegKey& key, const char* name, int nDefault) {
    DWORD type = 0;
    DWORD data = 0;
    ULONG size = sizeof data;
    if (key.QueryValue(name, &type, &data, &size) != ERROR_SUCCESS || size != sizeof data)
        return nDefault;
    return static_cast<int>(data);
}

} // namespace

void C_PWM_SampleDlg::LoadSettings() {
    CRegKey key;
    if (key.Open(HKEY_CURRENT_USER, kSettingsKey, kSettingsAccess) == ERROR_SUCCESS) {
        // A port index the list does not offer would reach the device as a port it has none of, and
        // a frequency the box cannot hold would fail every read-back of the controls: both count as
        // missing.
        m_nPort = ReadStored(key, "Port", kDefaultPortIndex);
        if (!HasPortTableEntry(m_nPort))
            m_nPort = kDefaultPortIndex;
        m_nFreqID = ReadStored(key, "FreqID", kDefaultFreqID);
        m_nFreq = ReadStored(key, "Freq", kDefaultFreq);
        if (m_nFreq < 0 || m_nFreq > kMaxFreq)
            m_nFreq = kDefaultFreq;
        m_nValue = ReadStored(key, "Value", kDefaultValue);
        m_bEnable = 1;

        m_comboPort.SetCurSel(m_nPort);
        m_sliderDuty.SetPos(m_nValue);
        m_comboFreq.SetCurSel(m_nFreqID);
        // The box reports the text at once: its handler maps the port, saves and programs the device.
        m_strFreqText.Format("%d", m_nFreq);
        GetDlgItem(IDC_EDIT_FREQ)->SetWindowText(m_strFreqText);
        return;
    }

    // The first run. Whether or not the key could be created, the program goes on with the defaults.
    CRegKey created;
    (void)created.Create(HKEY_CURRENT_USER, kSettingsKey, nullptr, REG_OPTION_NON_VOLATILE, kSettingsAccess);
    m_nPort = kDefaultPortIndex;
    m_bEnable = 1;
    m_nFreqID = kDefaultFreqID;
    m_strFreqText.Format("%d", kDefaultFreq);
    m_nValue = kDefaultValue;

    m_comboPort.SetCurSel(kDefaultPortIndex);
    m_sliderDuty.SetPos(m_nValue);
    m_comboFreq.SetCurSel(m_nFreqID);
    m_strFreq = m_strFreqText;
    m_nFreq = std::atoi(m_strFreqText);

    SaveSettings(kDefaultPortIndex);
    m_nPort = PortTable[kDefaultPortIndex];
    m_nCurFreq = m_nFreq;
}

void C_PWM_SampleDlg::SaveSettings(int nPortIndex) {
    CRegKey key;
    // A save never creates the key: once it is gone, nothing is saved until the next start.
    if (key.Open(HKEY_CURRENT_USER, kSettingsKey, kSettingsAccess) != ERROR_SUCCESS)
        return;
    // Text typed into the port list leaves it without a selection, while the device keeps its port: that
    // port is saved, or the next start would fall back to the default one.
    if (!HasPortTableEntry(nPortIndex))
        nPortIndex = IndexOfPort(m_nPort);
    key.SetDWORDValue("Port", static_cast<DWORD>(nPortIndex));
    key.SetDWORDValue("FreqID", static_cast<DWORD>(m_nFreqID));
    key.SetDWORDValue("Freq", static_cast<DWORD>(m_nFreq));
    key.SetDWORDValue("Value", static_cast<DWORD>(m_nValue));
}
