/*
 * Holds at most one open registry key handle. Open and Create replace it only when the system call
 * succeeds, and Close releases it. The destructor and move assignment both go through Close.
 * Moving nulls the source, so only one object ever closes a given key.
 */
#pragma once
// CRegKey: owns one open registry key and closes it on every path.

#include <windows.h>

#include <utility>

class CRegKey {
public:
    CRegKey() = default;
    ~CRegKey() { Close(); }
    CRegKey(CRegKey&& other) noexcept : m_hKey(std::exchange(other.m_hKey, nullptr)) {}
    CRegKey& operator=(CRegKey&& other) noexcept {
        // Without this guard, a self-move would close the key and then take back the handle it
        // just released.
        if (this != &other) {
            Close();
            m_hKey = std::exchange(other.m_hKey, nullptr);
        }
        return *this;
    }
    CRegKey(const CRegKey&) = delete;
    CRegKey& operator=(const CRegKey&) = delete;

    // On success the key held before is closed and the new one taken.
    [[nodiscard]] LONG Open(HKEY parent, LPCTSTR name, REGSAM access = KEY_READ | KEY_WRITE) {
        HKEY key = nullptr;
        const LONG result = ::RegOpenKeyEx(parent, name, 0, access, &key);
        if (result == ERROR_SUCCESS)
            Take(key);
        return result;
    }
    [[nodiscard]] LONG Create(HKEY parent, LPCTSTR name, LPTSTR className = nullptr,
                              DWORD options = REG_OPTION_NON_VOLATILE, REGSAM access = KEY_READ | KEY_WRITE,
                              LPSECURITY_ATTRIBUTES security = nullptr, LPDWORD disposition = nullptr) {
        HKEY key = nullptr;
        // The disposition is written even when the call fails, from this zero-initialised local if
        // the system did not set it.
        DWORD created = 0;
        const LONG result = ::RegCreateKeyEx(parent, name, 0, className, options, access, security, &key, &created);
        if (disposition != nullptr)
            *disposition = created;
        if (result == ERROR_SUCCESS)
            Take(key);
        return result;
    }
    LONG Close() {
        if (m_hKey == nullptr)
            return ERROR_SUCCESS;
        // std::exchange nulls the member before RegCloseKey runs, so the object holds no handle
        // whatever the close returns.
        return ::RegCloseKey(std::exchange(m_hKey, nullptr));
    }

    // The value's raw data, whatever its type.
    LONG QueryValue(LPCTSTR name, DWORD* type, void* data, ULONG* size) const {
        return ::RegQueryValueEx(m_hKey, name, nullptr, type, static_cast<LPBYTE>(data), size);
    }
    LONG SetDWORDValue(LPCTSTR name, DWORD value) {
        return ::RegSetValueEx(m_hKey, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }

    // Lets the object be passed directly wherever the registry API expects an HKEY, for example as
    // the parent of another Open.
    operator HKEY() const { return m_hKey; }
    HKEY m_hKey = nullptr;

private:
    void Take(HKEY key) {
        Close();
        m_hKey = key;
    }
};
