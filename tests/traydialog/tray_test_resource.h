/*
 * Resource numbers that the tray dialog tests load by number.
 */
#pragma once

#define IDD_TRAY 200
#define IDC_TRAY_EDIT 201
#define IDI_TRAY 210
#define IDI_MISSING 219
#define IDR_TRAY_MENU 220
#define IDR_MENU_WITHOUT_POPUP 221
#define ID_TRAY_ITEM 222
