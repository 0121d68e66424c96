#!/usr/bin/env bash
# During the run of a large file the window text shows the percentage done
# ("43% : "), and the title comes back after the run.
source "$(dirname "$0")/e2e.sh"
e2e_init progress "$@"

page="$E2E_WORK/large.htm"
for i in $(seq 1 2000); do printf '<p><img src="c:/pics/%d.gif"> line %d</p>\r\n' "$i" "$i"; done >"$E2E_WORK/block"
# 2.4 million lines: a few seconds under Wine, long enough to catch the band.
for i in $(seq 1 1200); do cat "$E2E_WORK/block"; done >"$page"
wine "$E2E_TEXTS" --progress-from 20 TagCleaner.fIcon 60 >"$E2E_WORK/seen" 2>/dev/null &
watcher=$!
sleep 1  # the watcher's own Wine start
e2e_start "$(e2e_windows_path "$page")"
wait $watcher || e2e_fail "no percentage in the window text"
seen=$(tr -d '\r' <"$E2E_WORK/seen")
[[ "$seen" =~ ^[0-9]{1,3}%\ :\ $ ]] || e2e_fail "window text during the run: '$seen'"
e2e_shot running >/dev/null
echo "window text during the run: '$seen'"
e2e_expect_text "Completed parsing of file:" 300
[ "$(e2e_main_text)" = "Tag Cleaner" ] || e2e_fail "window text after the run: $(e2e_main_text)"
e2e_keys "$(e2e_wait_window "Tag Cleaner")" n
grep -q '<img src="17.gif">' "$page" || e2e_fail "the file was not cleaned"
echo "passed"
