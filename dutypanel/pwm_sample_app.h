#pragma once
// DutyPanel's application: its InitInstance runs the main dialog, and the program ends with it.

#include "framework/win_app.h"

class C_PWM_SampleApp : public CWinAppEx {
public:
    C_PWM_SampleApp();

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();
    BOOL InitInstance() override;
};

extern C_PWM_SampleApp theApp;
