#pragma once
// DutyPanel's main dialog: the PWM port, enable, frequency and duty-cycle controls, behind a
// notification-area icon whose menu offers the duty presets.

#include "framework/button.h"
#include "framework/combo_box.h"
#include "framework/slider_ctrl.h"
#include "framework/static.h"
#include "framework/string.h"
#include "traydialog/tray_dialog.h"

class C_PWM_SampleDlg : public CTrayDialog {
public:
    C_PWM_SampleDlg();
    ~C_PWM_SampleDlg() override;

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    HICON m_hIcon;
    int m_nDutyPreset; // checked radio of the duty group, 0 to 4; -1 for none
    CSliderCtrl m_sliderDuty;
    CStatic m_staticDuty;
    int m_nPort = 0; // port number for QORPWM; right after the registry load, still the list index
    int m_bEnable = 0;
    int m_nValue = 0;   // duty cycle in percent
    int m_nCurFreq = 0; // frequency last given to QORPWM
    int m_nFreqID = 0;  // frequency list index, -1 for none
    int m_nFreq = 0;    // frequency in Hz, from the list or the custom box
    CComboBox m_comboFreq;
    CButton m_checkEnable;
    CComboBox m_comboPort;
    CString m_strFreq;     // the custom box's text
    CString m_strFreqText; // a frequency formatted for writing into the custom box

private:
    // The frame.
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnClose();

    // The duty cycle: the radios, the tray menu's commands and the slider.
    void OnDuty0();
    void OnDuty25();
    void OnDuty50();
    void OnDuty75();
    void OnDuty100();
    void OnBnClickedRadioDuty();
    void OnNMCustomdrawSliderDuty(NMHDR* pNMHDR, LRESULT* pResult);
    void OnStnClickedStaticDuty();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void ChooseDutyPreset(int nPreset);
    void FollowDutyPreset(int nDuty);
    void ShowDuty(int nDuty);

    // The frequency: a preset of the list, or the custom box's number.
    void OnCbnSelchangeComboFreq();
    void OnEnChangeEditFreq();

    // The port, the enable box and the resume from sleep.
    void OnCbnSelchangeComboPort();
    void OnBnClickedCheckEnable();
    UINT OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData);

    // The apply sequence that the handlers end with: steps 1 to 5 collect, 6 programs, 7 saves.
    void CollectControls(int nPortIndex);
    void CollectSettings(int nPortIndex);
    void ProgramDevice();
    void SaveSettings(int nPortIndex);

    // The start-up's read of the settings, or their creation on the first run.
    void LoadSettings();
};
