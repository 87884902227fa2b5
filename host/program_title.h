// SPDX-License-Identifier: MIT
#pragma once
// The host's record of the program's title, set once at start-up.

#include <string>

namespace host {

void setProgramTitle(std::u16string title);

}  // namespace host
