// SPDX-License-Identifier: MIT
#pragma once
// The text of each result code, and of each failure with what it names.

#include "error_codes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace winmm {

// The Japanese text of `code`, or nothing for a code the service does not
// give.
std::optional<std::u16string_view> errorText(int32_t code);

// The text of `failure`: its code's text and, for a failure of the sound's
// set-up, the files or drivers it tried and the setting that chooses them.
// It takes at most `bytes` bytes in the code page where the names can be
// shortened enough: each name then keeps its end, the long ones sharing the
// room alike (text_fitting.h).
std::u16string failureText(const Failure& failure, size_t bytes = SIZE_MAX);

}  // namespace winmm
