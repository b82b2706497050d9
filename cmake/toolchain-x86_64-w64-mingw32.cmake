# The test build: x86_64, whose programs run under wine64 on these machines.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(TAVU_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-posix.cmake)
