#pragma once
// A dialog for framework tests: runs the test's steps inside OnInitDialog and once its modal loop is
// going, and ends itself with kTimedOut should a test never end it.

#include "framework/dialog.h"

#include <functional>

class ScriptedDialog : public CDialog {
public:
    using Step = std::function<void(ScriptedDialog&)>;
    static constexpr int kTimedOut = 0x7E57;
    static constexpr UINT kRunMessage = WM_APP + 100;
    static constexpr UINT_PTR kWatchdogTimer = 0x7E57;

    explicit ScriptedDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

    Step onInit;                          // inside OnInitDialog, after the first exchange
    Step onRunning;                       // from the modal loop, once
    std::function<void(UINT_PTR)> onTimer; // every timer but the watchdog

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetTimer(kWatchdogTimer, 10000, nullptr);
        if (onInit)
            onInit(*this);
        PostMessage(kRunMessage);
        return TRUE;
    }

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        static const MessageMapEntry entries[] = {
            msg::Message<&ScriptedDialog::OnRun>(kRunMessage),
            msg::Timer<&ScriptedDialog::OnTimer>(),
        };
        static const MessageMap map(CDialog::GetThisMessageMap(), entries);
        return &map;
    }

private:
    LRESULT OnRun(WPARAM, LPARAM) {
        if (onRunning)
            onRunning(*this);
        return 0;
    }
    void OnTimer(UINT_PTR id) {
        if (id == kWatchdogTimer)
            EndDialog(kTimedOut);
        else if (onTimer)
            onTimer(id);
    }
};
