#pragma once
// PinPanel's dialog: radio buttons drive outputs 61-64, disabled radio buttons show inputs 54-57,
// read again at every tick of timer 0. No data exchange: every control is reached by its id.

#include "framework/dialog.h"

// The last request made of the GPIO library; only value, which an input read fills, is read back.
struct PinRequest {
    unsigned char kind; // 1 output, 0 input
    unsigned char pin;
    unsigned char level; // outputs: 1 high, 0 low
    unsigned char value; // inputs: 0 low, anything else high
};

class C_GPIO_SampleDlg : public CDialog {
public:
    explicit C_GPIO_SampleDlg(CWnd* pParent = nullptr);

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

protected:
    BOOL OnInitDialog() override;

    HICON m_hIcon;
    PinRequest m_request;

private:
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnBnClickedButtonUpdate();
    void OnClose();
    void OnTimer(UINT_PTR nIDEvent);
    void OnBnClickedRadioGpo61High();
    void OnBnClickedRadioGpo61Low();
    void OnBnClickedRadioGpo62High();
    void OnBnClickedRadioGpo62Low();
    void OnBnClickedRadioGpo63High();
    void OnBnClickedRadioGpo63Low();
    void OnBnClickedRadioGpo64High();
    void OnBnClickedRadioGpo64Low();

    void DriveOutput(unsigned char pin, unsigned char level);
    bool ReadInput(unsigned char pin);
    void ShowLevel(int highId, int lowId, bool high);
};
