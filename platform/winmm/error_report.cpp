// SPDX-License-Identifier: MIT
#include "error_report.h"

#include "code_page/code_page.h"

#include <errno.h>
#include <unistd.h>

#include <string>

namespace winmm {

void reportOnStandardError(std::u16string_view text)
{
    const std::string line = std::string(program_invocation_short_name) + ": " + code_page::fromUnicode(text) + "\n";
    // Standard error may be closed or full; the failure is still returned
    // to the caller, so nothing more is done about it.
    const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    (void)written;
}

}  // namespace winmm
