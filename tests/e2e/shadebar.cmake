# SPDX-License-Identifier: MIT
mado_add_e2e(shadebar_band shadebar_band.sh)
