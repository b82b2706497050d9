#pragma once
// PinPanel's application object: its InitInstance runs the GPIO dialog and ends the program with it.

#include "framework/win_app.h"

class C_GPIO_SampleApp : public CWinAppEx {
public:
    C_GPIO_SampleApp();

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

    BOOL InitInstance() override;
};

// Defined by the program alone (main.cpp), so that tests may make an application object of their own.
extern C_GPIO_SampleApp theApp;
