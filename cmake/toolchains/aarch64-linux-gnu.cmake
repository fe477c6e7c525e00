# Cross build for 64-bit ARM Linux with Debian's cross compiler and the multiarch :arm64
# libraries; the programs and tests run under qemu's user-mode emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Without -L: the multiarch loader finds the :arm64 libraries itself, while a sysroot given
# with -L makes every thread creation hang.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# moc, uic and rcc are the build machine's own, from the amd64 Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
