#pragma once
// DutyPanel's settings in the real registry of the test prefix, read and written past the functions
// the dialog tests record (so none of this shows in their log).

#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace dutypanel_test {

void DeleteSettings();
void StoreDword(const char* name, DWORD value);
void StoreBinary(const char* name, const std::vector<BYTE>& data);
void StoreSettings(int port, int freqId, int freq, int value);
bool SettingsKeyExists();
// name -> the stored number, for the values that are REG_DWORD; the others are missing from the map.
std::map<std::string, int> StoredSettings();
std::map<std::string, int> SettingsOf(int port, int freqId, int freq, int value);

} // namespace dutypanel_test
