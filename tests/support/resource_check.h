// Shared pieces of the resource checks: the program file named by TAVU_CHECKED_EXE, mapped as a data
// file (a 64-bit test reads the 32-bit build this way), and readers for what its resources hold.
#pragma once

#include "dialog_template.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace resource_test {

constexpr WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);              // 1033
constexpr WORD kChineseTaiwan = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL); // 1028

// Resource types by their wide ids, whether or not UNICODE is defined.
inline const LPCWSTR kRtIcon = MAKEINTRESOURCEW(3);
inline const LPCWSTR kRtMenu = MAKEINTRESOURCEW(4);
inline const LPCWSTR kRtDialog = MAKEINTRESOURCEW(5);
inline const LPCWSTR kRtString = MAKEINTRESOURCEW(6);
inline const LPCWSTR kRtGroupIcon = MAKEINTRESOURCEW(14);
inline const LPCWSTR kRtVersion = MAKEINTRESOURCEW(16);
inline const LPCWSTR kRtManifest = MAKEINTRESOURCEW(24);
inline const LPCWSTR kAfxDialogLayout = L"AFX_DIALOG_LAYOUT";

inline std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end()); // the paths and texts checked here are ASCII
}

struct CheckedExe {
    std::wstring path;
    HMODULE module = nullptr;
    DWORD loadError = 0;
};

// Loaded once per test program and kept until it ends.
inline const CheckedExe& Exe() {
    static const CheckedExe exe = [] {
        CheckedExe e;
        wchar_t buffer[MAX_PATH * 2];
        DWORD length = GetEnvironmentVariableW(L"TAVU_CHECKED_EXE", buffer, MAX_PATH * 2);
        if (length == 0 || length >= MAX_PATH * 2)
            return e;
        e.path.assign(buffer, length);
        for (auto& c : e.path)
            if (c == L'/')
                c = L'\\';
        e.module = LoadLibraryExW(e.path.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        e.loadError = e.module ? 0 : GetLastError();
        return e;
    }();
    return exe;
}

// The image's own headers; a data-file module handle carries flag bits in its low bits.
inline WORD MachineOf(HMODULE module) {
    auto base = reinterpret_cast<const BYTE*>(reinterpret_cast<ULONG_PTR>(module) & ~ULONG_PTR{3});
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    return reinterpret_cast<const IMAGE_FILE_HEADER*>(base + dos->e_lfanew + 4)->Machine;
}

// Every check reads the 32-bit build: a test program whose file is missing or of another build fails.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Exe().path.empty())
            << "TAVU_CHECKED_EXE names no file (Windows form, e.g. Z:\\...\\X.exe)";
        ASSERT_NE(Exe().module, nullptr)
            << "cannot load " << Narrow(Exe().path) << ", error " << Exe().loadError;
        ASSERT_EQ(MachineOf(Exe().module), IMAGE_FILE_MACHINE_I386)
            << Narrow(Exe().path) << " is no x86 build";
    }

    static HMODULE module() { return Exe().module; }
};

struct Bytes {
    const BYTE* data = nullptr;
    size_t size = 0;
};

// The resource looked up in this language, or no data; EnumResourceLanguages tells which languages exist.
inline Bytes ResourceBytes(LPCWSTR type, LPCWSTR name, WORD language) {
    HRSRC found = FindResourceExW(Exe().module, type, name, language);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(Exe().module, found);
    return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(Exe().module, found)};
}

inline std::vector<WORD> ResourceLanguages(LPCWSTR type, LPCWSTR name) {
    std::vector<WORD> languages;
    EnumResourceLanguagesW(
        Exe().module, type, name,
        [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) -> BOOL {
            reinterpret_cast<std::vector<WORD>*>(found)->push_back(language);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

// ---- dialog templates ----

struct ExpectedControl {
    int32_t id;
    const wchar_t* className;
    const wchar_t* text; // nullptr: any text, but not none
    short x, y, cx, cy;
    DWORD style;
    DWORD exStyle;
};

inline void ExpectControls(const DialogTemplate& dialog, const std::vector<ExpectedControl>& expected) {
    ASSERT_EQ(dialog.items.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("control #" + std::to_string(i + 1));
        const DialogItem& item = dialog.items[i];
        const ExpectedControl& want = expected[i];
        EXPECT_EQ(item.id, want.id);
        EXPECT_EQ(item.className, want.className);
        if (want.text)
            EXPECT_EQ(item.text, want.text);
        else
            EXPECT_FALSE(item.text.empty());
        EXPECT_EQ(item.x, want.x);
        EXPECT_EQ(item.y, want.y);
        EXPECT_EQ(item.cx, want.cx);
        EXPECT_EQ(item.cy, want.cy);
        EXPECT_EQ(item.style, want.style) << std::hex << "0x" << item.style << " instead of 0x" << want.style;
        EXPECT_EQ(item.exStyle, want.exStyle);
        EXPECT_EQ(item.helpId, 0u);
        EXPECT_EQ(item.extraBytes, 0u);
    }
}

struct ExpectedDialog {
    DWORD style;
    DWORD exStyle;
    short cx, cy;
    const wchar_t* title;
};

// Both programs' dialogs sit at 0,0 with no menu or class of their own, in 8 point "MS Shell Dlg".
inline void ExpectDialogFrame(const DialogTemplate& dialog, const ExpectedDialog& want) {
    EXPECT_EQ(dialog.style, want.style) << std::hex << "0x" << dialog.style << " instead of 0x" << want.style;
    EXPECT_EQ(dialog.exStyle, want.exStyle);
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    EXPECT_EQ(dialog.cx, want.cx);
    EXPECT_EQ(dialog.cy, want.cy);
    EXPECT_EQ(dialog.title, want.title);
    EXPECT_EQ(dialog.menu, L"");
    EXPECT_EQ(dialog.windowClass, L"");
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_EQ(dialog.weight, 0);
    EXPECT_EQ(dialog.italic, 0);
    EXPECT_EQ(dialog.charset, 1);
    EXPECT_EQ(dialog.typeface, L"MS Shell Dlg");
}

inline std::optional<DialogTemplate> Dialog(int id) {
    Bytes bytes = ResourceBytes(kRtDialog, MAKEINTRESOURCEW(id), kEnglishUs);
    if (!bytes.data)
        return std::nullopt;
    return ParseDialogTemplateEx(bytes.data, bytes.size);
}

// ---- icons ----

struct IconImage {
    int width = 0, height = 0, bitCount = 0; // from the group's entry; its 0 for 256 is read as 256
    int colorCount = 0;
    DWORD bytes = 0;
    WORD id = 0;
};

// GRPICONDIR followed by its 14-byte entries; empty when the group is missing or cut short.
inline std::vector<IconImage> IconGroup(int id, WORD language) {
    Bytes group = ResourceBytes(kRtGroupIcon, MAKEINTRESOURCEW(id), language);
    std::vector<IconImage> images;
    if (group.size < 6)
        return images;
    WORD count;
    std::memcpy(&count, group.data + 4, 2);
    if (group.size < 6 + 14u * count)
        return images;
    for (WORD i = 0; i < count; ++i) {
        const BYTE* entry = group.data + 6 + 14 * i;
        IconImage image;
        image.width = entry[0] ? entry[0] : 256;
        image.height = entry[1] ? entry[1] : 256;
        image.colorCount = entry[2];
        WORD bitCount;
        std::memcpy(&bitCount, entry + 6, 2);
        image.bitCount = bitCount;
        std::memcpy(&image.bytes, entry + 8, 4);
        std::memcpy(&image.id, entry + 12, 2);
        images.push_back(image);
    }
    return images;
}

struct ImageFormat {
    bool png = false;
    int width = 0, height = 0, bitCount = 0;
};

// What an RT_ICON image itself says: a PNG's IHDR, or the DIB header (whose height counts the AND mask).
inline std::optional<ImageFormat> IconImageFormat(Bytes image) {
    static const BYTE signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto bigEndian = [&](size_t at) {
        return image.data[at] << 24 | image.data[at + 1] << 16 | image.data[at + 2] << 8 | image.data[at + 3];
    };
    if (image.size >= 33 && std::memcmp(image.data, signature, 8) == 0) {
        static const int channels[] = {1, 0, 3, 1, 2, 0, 4}; // by PNG colour type
        BYTE colourType = image.data[25];
        int bitCount = colourType < 7 ? image.data[24] * channels[colourType] : 0;
        return ImageFormat{true, bigEndian(16), bigEndian(20), bitCount};
    }
    if (image.size < sizeof(BITMAPINFOHEADER))
        return std::nullopt;
    BITMAPINFOHEADER header;
    std::memcpy(&header, image.data, sizeof header);
    if (header.biSize < sizeof header)
        return std::nullopt;
    return ImageFormat{false, header.biWidth, header.biHeight / 2, header.biBitCount};
}

struct ExpectedIcon {
    int size;
    int bitCount;
};

// The group's entries in order, each backed by an RT_ICON image of the same language that says the same.
inline void ExpectIconGroup(int id, WORD language, const std::vector<ExpectedIcon>& expected) {
    std::vector<IconImage> images = IconGroup(id, language);
    ASSERT_EQ(images.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("image #" + std::to_string(i + 1));
        EXPECT_EQ(images[i].width, expected[i].size);
        EXPECT_EQ(images[i].height, expected[i].size);
        EXPECT_EQ(images[i].bitCount, expected[i].bitCount);

        Bytes image = ResourceBytes(kRtIcon, MAKEINTRESOURCEW(images[i].id), language);
        ASSERT_NE(image.data, nullptr) << "no RT_ICON " << images[i].id;
        EXPECT_EQ(image.size, images[i].bytes);
        std::optional<ImageFormat> format = IconImageFormat(image);
        ASSERT_TRUE(format.has_value());
        EXPECT_EQ(format->width, expected[i].size);
        EXPECT_EQ(format->height, expected[i].size);
        EXPECT_EQ(format->bitCount, expected[i].bitCount);
    }
}

// ---- manifest ----

inline std::string Manifest() {
    Bytes bytes = ResourceBytes(kRtManifest, MAKEINTRESOURCEW(1), kEnglishUs);
    return bytes.data ? std::string(reinterpret_cast<const char*>(bytes.data), bytes.size) : std::string();
}

// The start tag "<name ...>" of the first such element at or after `from`; empty when there is none.
inline std::string StartTag(const std::string& xml, const std::string& name, size_t from = 0) {
    for (size_t at = xml.find("<" + name, from); at != std::string::npos; at = xml.find("<" + name, at + 1)) {
        char next = at + 1 + name.size() < xml.size() ? xml[at + 1 + name.size()] : '\0';
        if (next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next))) {
            size_t end = xml.find('>', at);
            return end == std::string::npos ? std::string() : xml.substr(at, end + 1 - at);
        }
    }
    return {};
}

inline std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1])))
            continue;
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])))
            ++p;
        if (p >= tag.size() || tag[p] != '=')
            continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])))
            ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\''))
            continue;
        size_t end = tag.find(tag[p], p + 1);
        if (end == std::string::npos)
            return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

// The text between <name ...> and </name>, blanks around it removed.
inline std::optional<std::string> ElementText(const std::string& xml, const std::string& name) {
    std::string tag = StartTag(xml, name);
    if (tag.empty())
        return std::nullopt;
    size_t begin = xml.find(tag) + tag.size();
    size_t end = xml.find("</" + name, begin);
    if (end == std::string::npos)
        return std::nullopt;
    std::string text = xml.substr(begin, end - begin);
    size_t first = text.find_first_not_of(" \t\r\n");
    size_t last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The dependency on Common Controls 6, whole: with a wrong attribute (the token, say) the system
// refuses to start the program with a side-by-side error.
inline void ExpectCommonControls6(const std::string& manifest, const std::string& architecture) {
    size_t dependency = manifest.find("<dependentAssembly");
    ASSERT_NE(dependency, std::string::npos) << "no dependent assembly";
    std::string identity = StartTag(manifest, "assemblyIdentity", dependency);
    const std::pair<const char*, std::string> attributes[] = {
        {"type", "win32"},
        {"name", "Microsoft.Windows.Common-Controls"},
        {"version", "6.0.0.0"},
        {"processorArchitecture", architecture},
        {"publicKeyToken", "6595b64144ccf1df"},
        {"language", "*"},
    };
    for (const auto& [name, value] : attributes)
        EXPECT_EQ(Attribute(identity, name), value) << name;
}

// ---- version block ----

class VersionInfo {
public:
    VersionInfo() {
        DWORD ignored = 0;
        DWORD size = GetFileVersionInfoSizeW(Exe().path.c_str(), &ignored);
        data_.resize(size);
        if (size == 0 || !GetFileVersionInfoW(Exe().path.c_str(), 0, size, data_.data()))
            data_.clear();
    }

    const VS_FIXEDFILEINFO* Fixed() {
        UINT length = 0;
        void* value = Query(L"\\", &length);
        return value && length >= sizeof(VS_FIXEDFILEINFO) ? static_cast<VS_FIXEDFILEINFO*>(value) : nullptr;
    }

    // Pairs of language and code page, as MAKELONG(language, code page).
    std::vector<DWORD> Translations() {
        UINT length = 0;
        auto value = static_cast<const DWORD*>(Query(L"\\VarFileInfo\\Translation", &length));
        return value ? std::vector<DWORD>(value, value + length / sizeof(DWORD)) : std::vector<DWORD>();
    }

    std::optional<std::wstring> String(const std::wstring& block, const std::wstring& name) {
        UINT length = 0;
        auto value =
            static_cast<const wchar_t*>(Query(L"\\StringFileInfo\\" + block + L"\\" + name, &length));
        if (!value)
            return std::nullopt;
        return std::wstring(value);
    }

private:
    void* Query(const std::wstring& path, UINT* length) {
        void* value = nullptr;
        if (data_.empty() || !VerQueryValueW(data_.data(), path.c_str(), &value, length))
            return nullptr;
        return value;
    }

    std::vector<BYTE> data_;
};

// The fixed part both programs share but for the version, which is file and product version alike.
inline void ExpectFixedVersion(VersionInfo& info, DWORD versionMs, DWORD versionLs) {
    const VS_FIXEDFILEINFO* fixed = info.Fixed();
    ASSERT_NE(fixed, nullptr) << "no version block";
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, versionMs);
    EXPECT_EQ(fixed->dwFileVersionLS, versionLs);
    EXPECT_EQ(fixed->dwProductVersionMS, versionMs);
    EXPECT_EQ(fixed->dwProductVersionLS, versionLs);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    // One string block, U.S. English in code page 1252.
    EXPECT_EQ(info.Translations(), std::vector<DWORD>{MAKELONG(0x0409, 1252)});
}

} // namespace resource_test
