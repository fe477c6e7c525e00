#pragma once

// Where the desktops that the program is built for differ. Everything that assumes Linux
// (X11, Wayland, Debian's font files) is here.

// False, after saying so in one line on stderr, when Qt would find no graphical display:
// an X11 or Wayland session may be missing (a text console, ssh without forwarding), while
// Windows and macOS always have their desktop.
bool CheckGraphicalDisplay();

// The file of the Tahoma-compatible font to register with Qt, or nullptr where Tahoma is a
// font of the system itself (Windows, macOS).
const char* TahomaFontFile();
