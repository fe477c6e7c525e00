#!/usr/bin/env bash
# Builds the Windows program and its installer: Qt for Windows from Debian's source (once per
# machine, scripts/build-qt-windows.sh), the program against it in build-windows-release/, and
# from its folder build-windows-release/package/sekvora-VERSION-x64.msi (wixl) and
# sekvora-VERSION-x64.zip (the same folder, to unpack and run anywhere).
# Usage: package-windows.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows-release}
./scripts/setup.sh --cross
qt=$(./scripts/build-qt-windows.sh | tail -1)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake -DSEKVORA_WINDOWS_QT="$qt" >/dev/null
cmake --build "$build" -j "${SEKVORA_JOBS:-$(nproc)}" --target sekvora_windows_packages
ls -l "$build"/package/sekvora-*-x64.msi "$build"/package/sekvora-*-x64.zip
