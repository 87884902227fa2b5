# SPDX-License-Identifier: MIT
mado_add_e2e(player_playback player_playback.sh)
mado_add_e2e(player_folders player_folders.sh)
