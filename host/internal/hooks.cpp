// SPDX-License-Identifier: MIT
#include "hooks.h"

namespace host::internal {

Hooks& hooks()
{
    static Hooks instance;
    return instance;
}

}  // namespace host::internal
