#include "framework/string.h"

#include "framework/win_app.h"

#include <cstdio>
#include <cwchar>
#include <vector>

namespace {

// The system's own formatting, so that %s means a string of the build's text form, as on Windows.
// Both report a short buffer with -1.
inline int FormatInto(char* buffer, size_t size, const char* format, va_list args) {
    return ::_vsnprintf(buffer, size, format, args);
}

inline int FormatInto(wchar_t* buffer, size_t size, const wchar_t* format, va_list args) {
    return ::_vsnwprintf(buffer, size, format, args);
}

} // namespace

void CString::Format(LPCTSTR format, ...) {
    // Grow the buffer until the text and its terminating zero fit.
    std::vector<TCHAR> buffer(64);
    for (;;) {
        va_list args;
        va_start(args, format);
        const int length = FormatInto(buffer.data(), buffer.size(), format, args);
        va_end(args);
        if (length >= 0 && static_cast<size_t>(length) < buffer.size()) {
            m_text.assign(buffer.data(), static_cast<size_t>(length));
            return;
        }
        buffer.resize(length >= 0 ? static_cast<size_t>(length) + 1 : buffer.size() * 2);
    }
}

BOOL CString::LoadString(UINT id) {
    // A string resource is at most 65535 characters; asking for the text's address avoids guessing a size.
    const WCHAR* resource = nullptr;
    const int length = ::LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || resource == nullptr) {
        m_text.clear();
        return FALSE;
    }
#ifdef UNICODE
    m_text.assign(resource, static_cast<size_t>(length));
#else
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, resource, length, nullptr, 0, nullptr, nullptr);
    m_text.assign(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, resource, length, m_text.data(), bytes, nullptr, nullptr);
#endif
    return TRUE;
}
