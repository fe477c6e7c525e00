# Cross build for 64-bit Windows with Debian's MinGW-w64; the tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix variant: its C++ runtime has std::thread and std::mutex.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# With the Qt for Windows of scripts/build-qt-windows.sh, whose prefix SEKVORA_WINDOWS_QT
# names, the whole program is built: Qt's DLLs use the MinGW runtime DLLs, and so does the
# program then, so that one C++ runtime is loaded. Without it (SEKVORA_PLAIN_ONLY) the runtime
# libraries are linked statically, and wine needs no MinGW DLLs on its path.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SEKVORA_WINDOWS_QT)
if(SEKVORA_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${SEKVORA_WINDOWS_QT})
  # moc, uic and rcc are the build machine's own, from the amd64 Qt.
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
else()
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()

# wine with a prefix of the build's own (no binfmt_misc here to start .exe files directly);
# with Qt, wine finds Qt's DLLs and the MinGW runtime DLLs where they are installed.
set(SEKVORA_WINE_DLL_PATH)
if(SEKVORA_WINDOWS_QT)
  set(SEKVORA_WINE_DLL_PATH ${SEKVORA_WINDOWS_QT}/bin)
  foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dir ${file} DIRECTORY)
    get_filename_component(dir ${dir} REALPATH)
    list(APPEND SEKVORA_WINE_DLL_PATH ${dir})
  endforeach()
  list(JOIN SEKVORA_WINE_DLL_PATH : SEKVORA_WINE_DLL_PATH)
  set(SEKVORA_WINE_DLL_PATH --path=${SEKVORA_WINE_DLL_PATH})
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine-prefix
  ${SEKVORA_WINE_DLL_PATH})
