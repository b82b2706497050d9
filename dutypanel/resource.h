// Resource ids of DutyPanel, shared by DutyPanel.rc and the program's code.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// System-menu command of the About item; appended at run time, no resource of its own.
#define IDM_ABOUTBOX 0x0010

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_PWM_DIALOG 102
#define IDR_MAINFRAME 128
#define IDR_TRAYMENU 130

#define IDC_RADIO_DUTY0 1000
#define IDC_RADIO_DUTY25 1001
#define IDC_RADIO_DUTY50 1008
#define IDC_RADIO_DUTY75 1009
#define IDC_RADIO_DUTY100 1010
#define IDC_SLIDER_DUTY 1018
#define IDC_STATIC_DUTY 1019
#define IDC_COMBO_FREQ 1022
#define IDC_CHECK_ENABLE 1023
#define IDC_COMBO_PORT 1024
#define IDC_EDIT_FREQ 1025

// Commands of the notification-area menu: ID_DUTY_0 + k is the preset of 25 * k percent.
#define ID_DUTY_0 32778
#define ID_DUTY_25 32779
#define ID_DUTY_50 32780
#define ID_DUTY_75 32781
#define ID_DUTY_100 32782
