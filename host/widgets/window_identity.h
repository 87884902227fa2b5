// SPDX-License-Identifier: MIT
#pragma once
// How the desktop knows a program's windows: by the program's desktop id
// (org.mado.Calendar), set with QGuiApplication::setDesktopFileName.

class QWidget;

namespace host {

// Sets the application's window icon: the icon theme's icon named by the
// desktop id, else the one built into the host.
void setProgramIcon();

// Names the window's X class (WM_CLASS, both parts) after the desktop id,
// as desktop entries give it in StartupWMClass. Call it before the window
// is first shown; elsewhere than on X it does nothing.
void nameWindowClass(QWidget* window);

}  // namespace host
