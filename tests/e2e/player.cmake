mado_add_e2e(player_playback player_playback.sh ENV "PLAYER=$<TARGET_FILE:player>")
mado_add_e2e(player_folders player_folders.sh ENV "PLAYER=$<TARGET_FILE:player>")
