mado_add_e2e(calendar calendar_e2e.sh)
