// SPDX-License-Identifier: MIT
#pragma once
// What /proc/self tells of this process, for tests that watch it over a
// long run: memory, threads and open file descriptors.

#include <string>

namespace test_support {

// The resident set (VmRSS) in kilobytes; -1 when it cannot be read.
long residentKb();

// The peak of the virtual memory (VmPeak) in kilobytes, which counts an
// allocation even when its pages are never touched; -1 when unreadable.
long virtualPeakKb();

// The threads of the process other than the toolkit's pooled ones, and
// the names ("comm") of all of them, comma-separated. The toolkit's pools
// start threads as their work needs them, up to a bound of their own, at
// times that depend on the machine's load; each is named "Thread (pooled)".
int ownThreadCount();
std::string threadNames();

// The open file descriptors; the descriptor that reads them is counted
// too, the same every time.
int descriptorCount();

}  // namespace test_support
