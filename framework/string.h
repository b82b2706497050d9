#pragma once
// CString: the text type of the dialogs, in the build's text form (char or wchar_t).

#include <windows.h>
#include <tchar.h>

#include <cstdarg>
#include <string>

class CString {
public:
    CString() = default;
    CString(LPCTSTR text) : m_text(text != nullptr ? text : TEXT("")) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    operator LPCTSTR() const { return m_text.c_str(); }
    LPCTSTR GetString() const { return m_text.c_str(); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_text != b.m_text; }

    // printf-style formatting; the result replaces the text.
    void Format(LPCTSTR format, ...);
    // Loads a string resource from the framework's resource module; FALSE (and empty) when it is missing.
    BOOL LoadString(UINT id);

private:
    std::basic_string<TCHAR> m_text;
};
