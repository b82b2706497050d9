/*
 * Checks that a PinCheck.exe carries a manifest asking for administrator rights and DPI awareness,
 * passes it to the shared common-controls check with the build's architecture, and verifies it is
 * the only manifest and that no version resource exists. Resources maps the executable as a data
 * file, so its resources can be read whatever its bitness. ExpectPinCheckManifest finds manifest
 * 1, searches it for literal XML snippets and counts resources by type. The 64-bit build is looked
 * for beside the test program; the 32-bit one is checked only when an environment variable names
 * it.
 */
#include "../support/resource_check.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <stdlib.h>

#include <string>

// Reads PinCheck's resources as data, which also works for the 32-bit build from this 64-bit test.

namespace {

// Owns one module handle loaded only for reading resources; copying is deleted so the handle is
// freed at most once.
struct Resources {
    HMODULE module = nullptr;
    explicit Resources(const std::string& exe)
        : module(LoadLibraryExA(exe.c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~Resources() {
        if (module)
            FreeLibrary(module);
    }
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The capture-less lambda increments the int whose address travels in the LONG_PTR and returns
    // TRUE so enumeration continues; a type with no resources leaves the count at 0.
    int Count(LPCSTR type) const {
        int count = 0;
        EnumResourceNamesA(
            module, type,
            [](HMODULE, LPCSTR, LPSTR, LONG_PTR counter) { return ++*reinterpret_cast<int*>(counter), TRUE; },
            reinterpret_cast<LONG_PTR>(&count));
        return count;
    }

    // The string takes exactly SizeofResource bytes rather than stopping at a terminator, so a
    // manifest without a trailing NUL is read whole; a missing resource gives an empty string,
    // which the caller treats as failure.
    std::string Text(LPCSTR type, LPCSTR name) const {
        HRSRC found = FindResourceA(module, name, type);
        if (!found)
            return {};
        HGLOBAL loaded = LoadResource(module, found);
        return std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    }
};

// Keeps the path up to and including its last slash or backslash so a file name can be appended
// directly; with no separator, npos + 1 wraps to 0 and the folder is empty.
std::string ProgramFolder() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

void ExpectPinCheckManifest(const std::string& exe, const std::string& architecture) {
    Resources resources(exe);
    // ASSERT_ returns from this helper only, skipping its later checks while the calling test
    // still fails.
    ASSERT_NE(resources.module, nullptr) << exe;
    std::string manifest = resources.Text(RT_MANIFEST, MAKEINTRESOURCEA(1));
    ASSERT_FALSE(manifest.empty()) << "no manifest 1 in " << exe;

    // The snippets are matched literally, so attribute order, spacing and the self-closing form
    // all matter.
    EXPECT_NE(manifest.find(R"(<requestedExecutionLevel level="requireAdministrator" uiAccess="false"/>)"),
              std::string::npos);
    EXPECT_NE(
        manifest.find(
            R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>)"),
        std::string::npos);
    resource_test::ExpectCommonControls6(manifest, architecture);
    EXPECT_EQ(resources.Count(RT_MANIFEST), 1);
    EXPECT_EQ(resources.Count(RT_VERSION), 0) << "PinCheck carries no version block";
}

TEST(PinCheckManifest, Build64AsksForAdministratorAndCommonControls6) {
    ExpectPinCheckManifest(ProgramFolder() + "PinCheck.exe", "amd64");
}

// PINCHECK_X86_EXE names the 32-bit build's PinCheck.exe, when there is one.
TEST(PinCheckManifest, Build32AsksForAdministratorAndCommonControls6) {
    // An unset or empty variable skips the test instead of failing it.
    const char* exe = getenv("PINCHECK_X86_EXE");
    if (!exe || !*exe)
        GTEST_SKIP() << "no 32-bit build given";
    ExpectPinCheckManifest(exe, "x86");
}

} // namespace
