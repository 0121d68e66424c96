#!/usr/bin/env bash
# The window closed while a folder's batch runs: asked by the system
# (WM_CLOSE, as the task bar sends it) while a few thousand pages are
# cleaned, the batch stops as Escape stops it and the program ends with no
# further box; every page is either untouched or whole as tagclean-cli.exe
# cleans it, and no temporary file is left. Alt+F4 during the dry run ends the
# program before any question, the folder unchanged.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/folder_common.sh"
folder_init folder_close "$@"
post_close="$(dirname "$E2E_TEXTS")/tagclean_post_close.exe"

site="$E2E_WORK/site"
pages=3000
folder_many_pages "$site" $pages
cp -a "$site" "$E2E_WORK/original"
folder_snapshot "$site" >"$E2E_WORK/before"

# Waits in the background for the window text to show a share of at least
# `percent`, as the pass runs.
watch_progress() {
    wine "$E2E_TEXTS" --progress-from "$1" TagCleaner.fIcon 120 >"$E2E_WORK/seen" 2>/dev/null &
    watcher=$!
    sleep 1 # the watcher's own Wine start
}

# Alt+F4 while the dry run runs.
watch_progress 1
e2e_start "$(e2e_windows_path "$site")"
e2e_wait_main_window
wait $watcher || e2e_fail "no percentage in the window text during the dry run"
e2e_keys "$E2E_MAIN" alt+F4
echo "window text at Alt+F4: '$(tr -d '\r' <"$E2E_WORK/seen")'"
e2e_wait_exit 60
[ "$E2E_EXIT_CODE" -eq 0 ] || e2e_fail "exit code $E2E_EXIT_CODE after Alt+F4 in the dry run"
folder_snapshot "$site" >"$E2E_WORK/after"
diff "$E2E_WORK/before" "$E2E_WORK/after" >&2 || e2e_fail "the dry run changed the folder"

# WM_CLOSE while the pages are cleaned.
e2e_start "$(e2e_windows_path "$site")"
e2e_wait_main_window
folder_wait_box "Parse the pages of folder:" 120 >/dev/null || exit 1
watch_progress 2
e2e_keys "$(e2e_wait_window "Tag Cleaner")" y
wait $watcher || e2e_fail "no percentage in the window text during the run"
wine "$post_close" TagCleaner.fIcon >"$E2E_WORK/close.log" 2>&1 ||
    e2e_fail "the close was not posted: $(cat "$E2E_WORK/close.log")"
echo "window text at WM_CLOSE: '$(tr -d '\r' <"$E2E_WORK/seen")'"
# No box may hold the program up: a summary would, till it is answered.
e2e_wait_exit 120
[ "$E2E_EXIT_CODE" -eq 0 ] || e2e_fail "exit code $E2E_EXIT_CODE after WM_CLOSE in the run"

changed=$(folder_expect_each_whole "$E2E_WORK/original" "$site") || exit 1
[ "$changed" -ge 1 ] && [ "$changed" -lt $pages ] ||
    e2e_fail "$changed of $pages pages changed: the close did not stop the run"
echo "stopped after $changed of $pages pages"
echo "passed"
