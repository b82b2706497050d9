# The deliverable build: 32-bit x86, what the board's libraries are made for.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(TAVU_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-posix.cmake)
