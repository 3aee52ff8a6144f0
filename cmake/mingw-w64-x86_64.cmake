# SPDX-License-Identifier: MIT
# Cross-builds for 64-bit Windows 10 and later with Debian's mingw-w64, its
# POSIX threads flavour (std::thread and thread_local need them). Programs
# are linked statically: they need no DLL but those of Windows itself. The
# tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_SYSTEM_VERSION 10.0)

set(KESTRANE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KESTRANE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KESTRANE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KESTRANE_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KESTRANE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows 10's API: _WIN32_WINNT 0x0A00.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Wine runs what the build makes for its tests, quietly, and without its menu
# builder, which writes into the host's ~/.local/share.
find_program(KESTRANE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT KESTRANE_WINE)
  find_program(KESTRANE_WINE NAMES wine64 wine)
endif()
if(KESTRANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all
    WINEDLLOVERRIDES=winemenubuilder.exe=d ${KESTRANE_WINE})
endif()
