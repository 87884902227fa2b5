// SPDX-License-Identifier: MIT
#pragma once
// A run-time error of the form host: a number and a Japanese text.
//
// Host operations throw it (an overflow, a date out of range, a library or
// function that cannot be found). Programs never catch it: the net around
// each handler does, reports it in a modal message box titled
// with the program's title, writes it to standard error and ends the program
// with status 1.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace host {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int32_t number, std::u16string text);

    int32_t number() const { return number_; }
    const std::u16string& text() const { return text_; }

private:
    int32_t number_;
    std::u16string text_;
};

// The errors the host raises, one function each so that number and text
// stay together.
namespace errors {
RuntimeError invalidCall();                                                                // 5
RuntimeError overflow();                                                                   // 6
RuntimeError divisionByZero();                                                             // 11
RuntimeError typeMismatch();                                                               // 13
RuntimeError libraryNotFound(const std::u16string& library);                               // 48
RuntimeError entryPointNotFound(const std::u16string& library, const std::u16string& fn);  // 453
RuntimeError memberNotFound(const std::u16string& member);                                 // 438
RuntimeError invalidLayout(const std::u16string& what);                                    // 5
RuntimeError internalError(const std::u16string& what);                                    // 51
}  // namespace errors

}  // namespace host
