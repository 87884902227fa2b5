// SPDX-License-Identifier: MIT
#pragma once
// Event handlers and their binding by name.
//
// A form lists its handlers in a table of (name, member function); the host
// matches the names against the event rows of the layout table and checks
// that each handler has the signature its event delivers.

#include "numeric.h"

#include <functional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace host {

// Load, Paint, Resize, Click, Change.
using Action = std::function<void()>;
// MouseDown, MouseMove, MouseUp: Button (1 left, 2 right, 4 middle), Shift
// (1 Shift, 2 Ctrl, 4 Alt), X, Y in the control's scale units.
using MouseAction = std::function<void(Int16 Button, Int16 Shift, float X, float Y)>;
// Unload: a handler that leaves Cancel at 0 lets the window close.
using UnloadAction = std::function<void(Int16& Cancel)>;
// KeyDown: KeyCode (one of key_codes.h), Shift as for the mouse.
using KeyAction = std::function<void(Int16 KeyCode, Int16 Shift)>;
// MouseWheel (form): whole notches turned, positive away from the user (the
// wheel turned up), negative toward the user.
using WheelAction = std::function<void(Int16 Notches)>;

using Handler = std::variant<Action, MouseAction, UnloadAction, KeyAction, WheelAction>;

template <class F>
using HandlerMember = std::variant<void (F::*)(), void (F::*)(Int16, Int16, float, float), void (F::*)(Int16&),
                                   void (F::*)(Int16, Int16), void (F::*)(Int16)>;

template <class F>
using Handlers = std::vector<std::pair<std::string_view, HandlerMember<F>>>;

template <class F>
Handler bindHandler(F& form, void (F::*member)())
{
    return Action([&form, member] { (form.*member)(); });
}

template <class F>
Handler bindHandler(F& form, void (F::*member)(Int16, Int16, float, float))
{
    return MouseAction([&form, member](Int16 b, Int16 s, float x, float y) { (form.*member)(b, s, x, y); });
}

template <class F>
Handler bindHandler(F& form, void (F::*member)(Int16&))
{
    return UnloadAction([&form, member](Int16& cancel) { (form.*member)(cancel); });
}

template <class F>
Handler bindHandler(F& form, void (F::*member)(Int16, Int16))
{
    return KeyAction([&form, member](Int16 code, Int16 shift) { (form.*member)(code, shift); });
}

template <class F>
Handler bindHandler(F& form, void (F::*member)(Int16))
{
    return WheelAction([&form, member](Int16 notches) { (form.*member)(notches); });
}

// The handler of `member` called on `form`.
template <class F>
Handler bindHandler(F& form, const HandlerMember<F>& member)
{
    return std::visit([&form](auto pointer) { return bindHandler(form, pointer); }, member);
}

}  // namespace host
