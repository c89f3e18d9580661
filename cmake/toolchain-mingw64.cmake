# Windows x86-64 with Debian's MinGW-w64 (posix threads, for std::thread and std::mutex). The C++
# runtime, libgcc and winpthread are linked statically, so every program is one .exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(SCX_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${SCX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SCX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${SCX_MINGW_TRIPLE}-windres)
set(SCX_DLLTOOL ${SCX_MINGW_TRIPLE}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${SCX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Windows 7 and later: the wide-character file functions and BCrypt are all there.
# The C99 printf of MinGW (%zu, %lld), not the old one of msvcrt; localtime_r and gmtime_r.
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0601 -DUNICODE -D_UNICODE -D__USE_MINGW_ANSI_STDIO=1 -D_POSIX_THREAD_SAFE_FUNCTIONS")
# Libraries found through pkg-config must be Windows ones, never the build machine's.
set(PKG_CONFIG_EXECUTABLE ${SCX_MINGW_TRIPLE}-pkg-config CACHE FILEPATH "pkg-config for Windows libraries")
