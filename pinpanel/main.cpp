#include "pinpanel/pin_panel_app.h"

// The one application object; the framework's WinMain finds it and runs its InitInstance.
C_GPIO_SampleApp theApp;
