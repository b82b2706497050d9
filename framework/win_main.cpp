// The entry point of a dialog program: the global application object's InitInstance runs the program.

#include "framework/win_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    app->m_hInstance = instance;
    // A dialog program's InitInstance returns FALSE once its dialog has ended: no loop runs after it.
    app->InitInstance();
    return app->ExitInstance();
}
