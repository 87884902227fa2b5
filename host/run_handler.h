// SPDX-License-Identifier: MIT
#pragma once
// The net around each handler: a run-time error that escapes the handling
// of one event is unhandled. The host shows it in a modal message box
// titled with the program's title, writes it to standard error and ends the
// program with status 1.

#include <exception>

namespace host {

// Reports `escaped`, an exception that left a handler.
void reportUnhandled(const std::exception_ptr& escaped);

// Runs `handler`, the handling of one event, under the net.
template <class Handler>
void runHandler(const Handler& handler)
{
    try {
        handler();
    } catch (...) {
        reportUnhandled(std::current_exception());
    }
}

}  // namespace host
