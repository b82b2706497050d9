/*
 * Helpers that write, delete and read the Software\PWM key under HKEY_CURRENT_USER with direct
 * registry calls. StoreSettings writes all four values as REG_DWORD through StoreDword,
 * StoreBinary writes values of another type, and StoredSettings reads back only REG_DWORD values.
 */
#include "stored_settings.h"

namespace dutypanel_test {

namespace {
constexpr const char kSettingsKey[] = "Software\\PWM";
// Value names in the order of StoreSettings' parameters, which its index loop relies on.
constexpr const char* kValueNames[] = {"Port", "FreqID", "Freq", "Value"};
} // namespace

void DeleteSettings() {
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey);
}

void StoreDword(const char* name, DWORD value) {
    // ASSERT_EQ inside a void helper returns only from the helper, and the calling test goes on.
    ASSERT_EQ(ERROR_SUCCESS,
              ::RegSetKeyValueA(HKEY_CURRENT_USER, kSettingsKey, name, REG_DWORD, &value, sizeof value));
}

void StoreBinary(const char* name, const std::vector<BYTE>& data) {
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetKeyValueA(HKEY_CURRENT_USER, kSettingsKey, name, REG_BINARY, data.data(),
                                               static_cast<DWORD>(data.size())));
}

void StoreSettings(int port, int freqId, int freq, int value) {
    const int values[] = {port, freqId, freq, value};
    for (int i = 0; i < 4; ++i)
        StoreDword(kValueNames[i], static_cast<DWORD>(values[i]));
}

bool SettingsKeyExists() {
    HKEY key = nullptr;
    if (::RegOpenKeyA(HKEY_CURRENT_USER, kSettingsKey, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

std::map<std::string, int> StoredSettings() {
    std::map<std::string, int> stored;
    for (const char* name : kValueNames) {
        DWORD data = 0;
        DWORD size = sizeof data;
        if (::RegGetValueA(HKEY_CURRENT_USER, kSettingsKey, name, RRF_RT_REG_DWORD, nullptr, &data, &size) ==
            ERROR_SUCCESS)
            stored[name] = static_cast<int>(data);
    }
    return stored;
}

std::map<std::string, int> SettingsOf(int port, int freqId, int freq, int value) {
    return {{"Port", port}, {"FreqID", freqId}, {"Freq", freq}, {"Value", value}};
}

} // namespace dutypanel_test
