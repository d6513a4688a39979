# Cross-builds the Windows programs on Debian with its MinGW-w64 compilers (the
# "posix" thread model, which std::thread and std::mutex need). Programs built with it
# run under Wine, which CTest puts before every test program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MARROWICK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MARROWICK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MARROWICK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${MARROWICK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MARROWICK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own run-time (libstdc++, libgcc, winpthread) goes into each program,
# so that a program runs without DLLs copied beside it. Programs that use Qt's DLLs,
# which bring that run-time as DLLs, share it instead (MARROWICK_MINGW_STATIC=OFF).
if(NOT DEFINED MARROWICK_MINGW_STATIC OR MARROWICK_MINGW_STATIC)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

# Wine gets its own Windows folder tree (prefix) in the build folder, says nothing of its
# own, and does not offer to install .NET or a browser engine into it.
find_program(MARROWICK_WINE NAMES wine wine64)
if(MARROWICK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all
      WINEDLLOVERRIDES=mscoree,mshtml= ${MARROWICK_WINE})
endif()
