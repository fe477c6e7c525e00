#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# and the locales the tests run under. Safe to run again.
# With --cross also what the cross builds need: aarch64 Linux run under qemu (with the :arm64
# libraries beside the machine's own) and Windows run under wine, with its Qt built from
# Debian's source and its installer.
# Usage: setup.sh [--cross]
set -euo pipefail

packages=(
  cmake g++ make clang clang-format libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
  # Qt Charts draws the payoff outlook; its CMake package asks for Qt OpenGL's.
  qt6-charts-dev libqt6opengl6-dev
  qt6-translations-l10n qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  libmpfr-dev
  poppler-utils
  fonts-wine fonts-dejavu-core
  locales faketime
  desktop-file-utils appstream dpkg-dev lintian
  xvfb openbox x11-utils x11-xkb-utils xdotool qt6-gtk-platformtheme libxcb1-dev pkgconf
  weston qt6-wayland
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
)
cross_packages=(
  g++-aarch64-linux-gnu qemu-user
  qt6-base-dev:arm64 libqt6sql6-sqlite:arm64 libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64
  libmpfr-dev:arm64 qt6-charts-dev:arm64 libqt6opengl6-dev:arm64
  g++-mingw-w64-x86-64-posix googletest wine wine64
  # Qt for Windows built from Debian's source (scripts/build-qt-windows.sh), its installer and
  # the checks of the program under wine on X: the clipboard, screenshots.
  ninja-build wixl msitools zip xclip x11-apps netpbm
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ "${1:-}" = --cross ]; then
  packages+=("${cross_packages[@]}")
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    as_root dpkg --add-architecture arm64
  fi
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi

# The suite runs under the Czech locale, and under an English one to show that amounts keep
# the decimal comma there.
for name in cs_CZ en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8\$"; then
    echo "Generating the $name.UTF-8 locale"
    as_root localedef -i "$name" -f UTF-8 "$name.UTF-8"
  fi
done
