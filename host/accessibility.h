// SPDX-License-Identifier: MIT
#pragma once
// How the host's widgets describe themselves to screen readers, beyond what
// the toolkit tells of buttons, labels and scroll bars:
//   a form window is a frame named by its title;
//   a picture box is a list of the texts printed into it (see
//   picture_accessibility.h).

namespace host {

// Installs these descriptions; calling it again does nothing.
void describeToScreenReaders();

}  // namespace host
