// SPDX-License-Identifier: MIT
// The programs declare the system functions they call by name, each with
// its own signature; a declaration that parted from what the service
// exports would pass the wrong arguments at run time. This file compiles
// only while every declaration calls its function as the service declares
// it (its exceptions aside: the services throw none).
#include "gradient/system_functions.h"
#include "player/system_functions.h"
#include "service_interfaces/gradient_fill.h"
#include "service_interfaces/media_control.h"
#include "service_interfaces/short_path.h"

#include <type_traits>

namespace {

template <class Function>
struct WithoutNoexcept;

template <class Result, class... Arguments>
struct WithoutNoexcept<Result (*)(Arguments...) noexcept> {
    using type = Result (*)(Arguments...);
};

// Whether a program's by-name declaration calls the exported function as its
// service declares it.
template <class Declaration, auto exported>
constexpr bool declaredAsExported = std::is_same_v<typename std::remove_cvref_t<Declaration>::Pointer,
                                                   typename WithoutNoexcept<decltype(exported)>::type>;

static_assert(declaredAsExported<decltype(player::system::mciSendStringA), &::mciSendStringA>);
static_assert(declaredAsExported<decltype(player::system::mciGetErrorStringA), &::mciGetErrorStringA>);
static_assert(declaredAsExported<decltype(player::system::GetShortPathNameA), &::GetShortPathNameA>);
static_assert(declaredAsExported<decltype(shadebar::system::GradientFill), &::GradientFill>);

}  // namespace
