// SPDX-License-Identifier: MIT
#pragma once
// The text of each result code.

#include "error_codes.h"

#include <optional>
#include <string_view>

namespace winmm {

// The Japanese text of `code`, or nothing for a code the service does not
// give.
std::optional<std::u16string_view> errorText(int32_t code);

}  // namespace winmm
