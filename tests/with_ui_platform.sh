#!/bin/sh
# Runs a widget test on Qt's offscreen platform, or on the platform that SEKVORA_UI_PLATFORM
# names when ctest runs (xcb on the real-display leg of ./test.sh).
QT_QPA_PLATFORM=${SEKVORA_UI_PLATFORM:-offscreen}
export QT_QPA_PLATFORM
exec "$@"
