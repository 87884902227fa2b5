// SPDX-License-Identifier: MIT
#pragma once
// How the desktop knows a program's windows: by the program's desktop id
// (org.mado.Calendar), set with QGuiApplication::setDesktopFileName.

class QWidget;

namespace host {

// Sets the application's window icon, which every window takes, the ones
// already shown among them: the hicolor theme's PNG icons named by the
// desktop id, one for each size installed up to 128, else the one built
// into the host. It is set once the first form has been painted, so that
// reading it does not delay the first frame; a dialog that shows before
// then (an error in Load) sets it at once and carries it from its first
// mapping.
void setProgramIconAfterFirstPaint();

// Names the window's X class (WM_CLASS, both parts) after the desktop id,
// as desktop entries give it in StartupWMClass. Call it before the window
// is first shown; elsewhere than on X it does nothing.
void nameWindowClass(QWidget* window);

}  // namespace host
