// SPDX-License-Identifier: MIT
#pragma once
// The folder that holds the short-path service's aliases: symbolic links,
// private to the user, each named after the process's claim on the folder
// (owner_lock.h).
//
// The folder is XDG_RUNTIME_DIR/mado/short (else /tmp/mado-UID/short), used
// only when each of our two folders is a real folder, not a link, owned by
// the user with mode 0700, in a parent that nobody else may rename things
// in, and when its path leaves room for a short alias. Otherwise, or when
// it has no room for a link (a full disk), a folder of a fresh name,
// /tmp/mado-UID-XXXXXX, serves the process and goes when it ends. Links
// are made through a descriptor of the folder, never through its path, so
// a folder swapped in above it cannot take the writes elsewhere.
//
// A process keeps at most `kLinksPerProcess` links and removes them when it
// ends; links of owners that are gone, however they ended, and links to
// files that are gone are removed by the next process that opens the
// folder, and so are the fresh folders whose owners are all gone.

#include <cstddef>
#include <optional>
#include <string>

namespace kernel32 {

inline constexpr size_t kLinksPerProcess = 64;

// The path of a link to `target` named `name` (with the process's prefix
// put before it) in the folder, made or found again; nothing when no
// folder can be had or the link cannot be made. The path holds no blank,
// quote or control character and is shorter than 256 bytes.
std::optional<std::string> linkTo(const std::string& target, const std::string& name);

}  // namespace kernel32
