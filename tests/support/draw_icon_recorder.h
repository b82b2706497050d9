#pragma once
// Records the icons a dialog paints with DrawIcon, in place of drawing them, for as long as it lives.

#include "tests/support/import_patch.h"

#include <windows.h>

#include <vector>

struct DrawnIcon {
    int x, y;
    HICON icon;
};

class DrawIconRecorder {
public:
    DrawIconRecorder() { Drawn().clear(); }
    bool Installed() const { return m_patch.Installed(); }
    static std::vector<DrawnIcon>& Drawn() {
        static std::vector<DrawnIcon> drawn;
        return drawn;
    }

private:
    static BOOL WINAPI Record(HDC, int x, int y, HICON icon) {
        Drawn().push_back({x, y, icon});
        return TRUE;
    }
    ImportPatch m_patch{nullptr, "user32.dll", "DrawIcon", reinterpret_cast<void*>(&Record)};
};
