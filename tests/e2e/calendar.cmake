# SPDX-License-Identifier: MIT
mado_add_e2e(calendar calendar_e2e.sh)
# The same under a Japanese locale: the same faces draw the same grid.
mado_add_e2e(calendar_ja calendar_e2e.sh ENV "LC_ALL=ja_JP.UTF-8")
