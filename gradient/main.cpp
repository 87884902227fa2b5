// SPDX-License-Identifier: MIT
#include "form1.h"

#include "host/application.h"
#include "program_identity.h"

// Hands Form1 to the host and returns its result as the exit code.
int main(int argc, char** argv) { return host::run<Form1>(argc, argv, identity::title, identity::desktopId); }
