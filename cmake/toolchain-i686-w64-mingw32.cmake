# The deliverable build: 32-bit x86, what the board's libraries are made for.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(TAVU_MINGW_TRIPLE i686-w64-mingw32)
# The win32 compiler set links no posix thread runtime, whose GetTickCount64 import keeps a program
# from loading on Windows XP; the programs use no threads.
set(TAVU_MINGW_THREADS win32)
# Shipped stripped: the static runtime's debug sections are most of a program's size.
set(TAVU_MINGW_LINK_FLAGS -s)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
