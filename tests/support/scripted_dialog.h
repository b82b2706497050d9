#pragma once
// A dialog for tests: runs the test's steps inside OnInitDialog and once its modal loop is going, and
// ends itself with kTimedOut should a test never end it. Base is CDialog or a class derived from it.

#include "framework/dialog.h"

#include <functional>

template <class Base> class ScriptedDialogOf : public Base {
public:
    using Step = std::function<void(ScriptedDialogOf&)>;
    static constexpr int kTimedOut = 0x7E57;
    static constexpr UINT kRunMessage = WM_APP + 100;
    static constexpr UINT_PTR kWatchdogTimer = 0x7E57;

    explicit ScriptedDialogOf(UINT templateId, CWnd* parent = nullptr) : Base(templateId, parent) {}

    Step onInit;                           // inside OnInitDialog, after the base class's
    Step onRunning;                        // from the modal loop, once
    std::function<void(UINT_PTR)> onTimer; // every timer but the watchdog

    BOOL OnInitDialog() override {
        Base::OnInitDialog();
        this->SetTimer(kWatchdogTimer, 10000, nullptr);
        if (onInit)
            onInit(*this);
        this->PostMessage(kRunMessage);
        return TRUE;
    }

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        static const MessageMapEntry entries[] = {
            msg::Message<&ScriptedDialogOf::OnRun>(kRunMessage),
            msg::Timer<&ScriptedDialogOf::OnTimer>(),
        };
        static const MessageMap map(Base::GetThisMessageMap(), entries);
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
            this->EndDialog(kTimedOut);
        else if (onTimer)
            onTimer(id);
    }
};

using ScriptedDialog = ScriptedDialogOf<CDialog>;
