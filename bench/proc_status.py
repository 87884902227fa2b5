# SPDX-License-Identifier: MIT
"""What the benchmark scripts read of a running process."""


def status_kib(pid, field):
    """A field of /proc/PID/status in KiB (VmRSS, VmHWM); 0 when it is gone."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0
