#pragma once
// Runs a test's steps from a thread timer, so that they run inside whichever modal loop the thread is
// in: the dialog's, or the about box's nested in it. A waiting step is tried again every 10 ms until
// its deadline; a step that fails or times out closes every window of the thread, so the test ends.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class ModalScript {
public:
    ModalScript() = default;
    ~ModalScript() { Stop(); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ModalScript& Then(std::function<void()> action) {
        m_steps.push_back({"",
                           [action = std::move(action)] {
                               action();
                               return true;
                           },
                           0});
        return *this;
    }

    ModalScript& WaitUntil(std::string what, std::function<bool()> condition, DWORD timeoutMs = 5000) {
        m_steps.push_back({std::move(what), std::move(condition), timeoutMs});
        return *this;
    }

    // The steps start once a message loop of this thread runs.
    void Start() {
        s_active = this;
        m_next = 0;
        m_stepStarted = ::GetTickCount64();
        m_timer = ::SetTimer(nullptr, 0, 10, &Tick);
    }

    bool Finished() const { return m_next == m_steps.size(); }

    // Posts WM_CLOSE to every window of the thread.
    static void CloseAll() {
        ::EnumThreadWindows(
            ::GetCurrentThreadId(),
            [](HWND hWnd, LPARAM) {
                ::PostMessage(hWnd, WM_CLOSE, 0, 0);
                return TRUE;
            },
            0);
    }

private:
    struct Step {
        std::string what; // empty: an action, done at once
        std::function<bool()> run;
        DWORD timeoutMs;
    };

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (s_active != nullptr && !s_active->m_busy)
            s_active->RunSteps();
    }

    void RunSteps() {
        m_busy = true;
        while (m_next < m_steps.size()) {
            Step& step = m_steps[m_next];
            if (!step.run()) {
                if (::GetTickCount64() - m_stepStarted > step.timeoutMs) {
                    ADD_FAILURE() << "timed out waiting until " << step.what;
                    Abandon();
                }
                break;
            }
            if (::testing::Test::HasFatalFailure()) {
                Abandon();
                break;
            }
            ++m_next;
            m_stepStarted = ::GetTickCount64();
        }
        if (Finished())
            Stop();
        m_busy = false;
    }

    void Abandon() {
        Stop();
        CloseAll();
    }

    void Stop() {
        if (m_timer != 0)
            ::KillTimer(nullptr, m_timer);
        m_timer = 0;
        if (s_active == this)
            s_active = nullptr;
    }

    std::vector<Step> m_steps;
    size_t m_next = 0;
    ULONGLONG m_stepStarted = 0;
    UINT_PTR m_timer = 0;
    bool m_busy = false;
    static inline ModalScript* s_active = nullptr;
};
