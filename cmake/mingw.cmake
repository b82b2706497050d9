# Shared by both toolchain files: they set TAVU_MINGW_TRIPLE and TAVU_MINGW_THREADS (the compiler set:
# posix or win32) and include this one.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${TAVU_MINGW_TRIPLE}-gcc-${TAVU_MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${TAVU_MINGW_TRIPLE}-g++-${TAVU_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${TAVU_MINGW_TRIPLE}-windres)
set(CMAKE_DLLTOOL ${TAVU_MINGW_TRIPLE}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${TAVU_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_C_FLAGS_INIT "-Wall -Wextra")
set(CMAKE_CXX_FLAGS_INIT "-Wall -Wextra")
# No compiler runtime DLL beside the programs: libgcc and libstdc++ (and winpthread) go in statically.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static ${TAVU_MINGW_LINK_FLAGS}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static ${TAVU_MINGW_LINK_FLAGS}")
