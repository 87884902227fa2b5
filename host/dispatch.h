#pragma once
// Delivery of events from the window system to handlers.

#include <functional>

namespace host {

// Runs `call`, the handling of one event. A run-time error that escapes it
// is unhandled: the host shows it in a modal message box titled with the
// program's title, writes it to standard error and ends the program with
// status 1.
void dispatch(const std::function<void()>& call);

}  // namespace host
