# The test build: x86_64, whose programs run under wine64 on these machines. GoogleTest needs the
# posix compiler set (std::mutex).
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(TAVU_MINGW_TRIPLE x86_64-w64-mingw32)
set(TAVU_MINGW_THREADS posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
