#!/bin/sh
# Runs a widget test on Qt's offscreen platform, or on the platform that SEKVORA_UI_PLATFORM
# names when ctest runs (xcb on the real-display leg of ./test.sh).
# The offscreen screen is a 3840x2160 monitor, as Xvfb's on the real-display leg, so that the
# window fits it at 200 % too; SEKVORA_OFFSCREEN_SCREEN names another screen's description.
platform=${SEKVORA_UI_PLATFORM:-offscreen}
if [ "$platform" = offscreen ]; then
  platform="offscreen:configfile=${SEKVORA_OFFSCREEN_SCREEN:-$(dirname "$0")/offscreen-screen.json}"
fi
QT_QPA_PLATFORM=$platform
export QT_QPA_PLATFORM
exec "$@"
