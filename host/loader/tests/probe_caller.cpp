// SPDX-License-Identifier: MIT
// A program for the loader's tests, run from folders of their making: it
// prints what probe_answer(0) of "loader_probe" answers, or the number of the
// run-time error that looking it up raised.
#include "host/loader/function.h"

#include "host/runtime_error.h"

#include <cstdio>

int main()
{
    try {
        loader::Function<int(int)> answer{"loader_probe", "probe_answer"};
        std::printf("%d\n", answer(0));
    } catch (const host::RuntimeError& error) {
        std::printf("error %d\n", error.number());
    }
    return 0;
}
