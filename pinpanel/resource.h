// Resource ids of PinPanel, shared by PinPanel.rc and the program's code.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// System-menu command of the About item; appended at run time, no resource of its own.
#define IDM_ABOUTBOX 0x0010

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_GPIO_DIALOG 102
#define IDR_MAINFRAME 128

// Output pin 61+k: "High" 1000+2k, "Low" 1001+2k.
#define IDC_RADIO_GPO61_HIGH 1000
#define IDC_RADIO_GPO61_LOW 1001
#define IDC_RADIO_GPO62_HIGH 1002
#define IDC_RADIO_GPO62_LOW 1003
#define IDC_RADIO_GPO63_HIGH 1004
#define IDC_RADIO_GPO63_LOW 1005
#define IDC_RADIO_GPO64_HIGH 1006
#define IDC_RADIO_GPO64_LOW 1007
// Input pin 54+k: "High" 1008+2k, "Low" 1009+2k.
#define IDC_RADIO_GPI54_HIGH 1008
#define IDC_RADIO_GPI54_LOW 1009
#define IDC_RADIO_GPI55_HIGH 1010
#define IDC_RADIO_GPI55_LOW 1011
#define IDC_RADIO_GPI56_HIGH 1012
#define IDC_RADIO_GPI56_LOW 1013
#define IDC_RADIO_GPI57_HIGH 1014
#define IDC_RADIO_GPI57_LOW 1015
#define IDC_BUTTON_UPDATE 1016
