/*
 * Checks that the tests build with 64-bit pointers and run on a native AMD64 Windows processor.
 */
#include <gtest/gtest.h>
#include <windows.h>

TEST(Toolchain, RunsAsA64BitWindowsProgram) {
    EXPECT_EQ(sizeof(void*), 8u);
    SYSTEM_INFO info{};
    GetNativeSystemInfo(&info);
    EXPECT_EQ(info.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);
}
