# Builds Qt itself for 64-bit Windows with Debian's MinGW-w64 (scripts/build-qt-windows.sh).
# CMAKE_SYSTEM_NAME makes CMake look for Windows programs and libraries: Qt's mkspec alone
# would leave it on Linux ones. Qt's DLLs use the MinGW runtime DLLs (a shared Qt cannot link
# them statically); the deployment puts them beside the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread variant, as cmake/toolchains/x86_64-w64-mingw32.cmake.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
