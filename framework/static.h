#pragma once
// CStatic: a static text or picture control.

#include "framework/wnd.h"

class CStatic : public CWnd {};
