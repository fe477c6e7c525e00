#!/usr/bin/env bash
# Gives the wine prefix WINEPREFIX wine's own fonts, as a Windows installation has its own.
# Debian's wine reads the fonts of the prefix's C:\windows\Fonts and fontconfig's, but not
# /usr/share/wine/fonts, where fonts-wine puts Tahoma and the other Windows-metric fonts (outside
# fontconfig's folders too), and its wineboot leaves C:\windows\Fonts empty. Without them GDI has
# no Tahoma, the face that the window and Windows' dialog font ("MS Shell Dlg 2") name, and
# Qt's windows platform draws the window in a fallback face. Safe to run again.
set -euo pipefail
fonts=$WINEPREFIX/drive_c/windows/Fonts
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon; do
  [ -e "$fonts/${font##*/}" ] || ln -s "$font" "$fonts/${font##*/}"
done
