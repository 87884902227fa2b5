// SPDX-License-Identifier: MIT
#pragma once
// Records what the host would sound and show, in the order it comes, in
// place of the beep and the message box: "beep" for a beep, and
// "box SS: <text>" for a message box of style SS (two digits), which is
// answered with the first button. The recorder stands in from the moment
// it is made until it goes.

#include "host/testing/seams.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

class ShownRecorder {
public:
    ShownRecorder()
    {
        host::testing::setBeepHook([this] { shown_.push_back(u"beep"); });
        host::testing::setMessageBoxHook([this](const std::u16string& text, int16_t style, const std::u16string&) {
            shown_.push_back(u"box " + std::u16string{char16_t(u'0' + style / 10), char16_t(u'0' + style % 10)} +
                             u": " + text);
            return int16_t(1);
        });
    }
    ~ShownRecorder()
    {
        host::testing::setBeepHook({});
        host::testing::setMessageBoxHook({});
    }
    ShownRecorder(const ShownRecorder&) = delete;
    ShownRecorder& operator=(const ShownRecorder&) = delete;

    const std::vector<std::u16string>& shown() const { return shown_; }
    long beeps() const { return std::count(shown_.begin(), shown_.end(), u"beep"); }
    void clear() { shown_.clear(); }

private:
    std::vector<std::u16string> shown_;
};

}  // namespace test_support
