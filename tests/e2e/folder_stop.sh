#!/usr/bin/env bash
# Escape while a folder of a few thousand pages is cleaned: the run stops
# between pages, the summary says after how many, and every page is either
# untouched (no backup) or whole as tagclean-cli.exe cleans it, with the
# original as its backup; no temporary file is left.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/folder_common.sh"
folder_init folder_stop "$@"

site="$E2E_WORK/site"
pages=3000
folder_many_pages "$site" $pages
cp -a "$site" "$E2E_WORK/original"

name=$(folder_name "$site")
e2e_start "$(e2e_windows_path "$site")"
e2e_wait_main_window
question=$(folder_wait_box "Parse the pages of folder:" 120) || exit 1
folder_expect_text "the question" "$question" \
    "Parse the pages of folder:\\r$name\\r\\r$(folder_count_and_size "$site").\\r\\rDo you want to parse them?"
e2e_shot question "$(e2e_wait_window "Tag Cleaner")" >/dev/null
# The dry run's percentage is gone while the question waits: a percentage seen
# from now on is the run's.
title_back() { [ "$(e2e_main_text)" = "Tag Cleaner" ]; }
e2e_wait_until 5 title_back || e2e_fail "window text while asking: '$(e2e_main_text)'"

wine "$E2E_TEXTS" --progress-from 2 TagCleaner.fIcon 120 >"$E2E_WORK/seen" 2>/dev/null &
watcher=$!
sleep 1 # the watcher's own Wine start
e2e_keys "$(e2e_wait_window "Tag Cleaner")" y
wait $watcher || e2e_fail "no percentage in the window text during the run"
e2e_shot running >/dev/null
e2e_keys "$E2E_MAIN" Escape
echo "window text when Escape was pressed: '$(tr -d '\r' <"$E2E_WORK/seen")'"

summary=$(folder_wait_box "Stopped parsing of folder:" 120) || exit 1
e2e_shot summary "$(e2e_wait_window "Tag Cleaner")" >/dev/null
pattern="^Stopped parsing of folder:\\\\r(.*)\\\\r\\\\rStopped after ([0-9]+) of ([0-9]+) pages: ([0-9]+) cleaned\\.\\\\r\\\\rDo you want to parse another file\\?\$"
[[ "$summary" =~ $pattern ]] || e2e_fail "the summary: $summary"
[ "${BASH_REMATCH[1]}" = "$name" ] || e2e_fail "the summary names ${BASH_REMATCH[1]}"
done_pages=${BASH_REMATCH[2]}
[ "${BASH_REMATCH[3]}" -eq $pages ] || e2e_fail "the summary counts ${BASH_REMATCH[3]} pages"
cleaned=${BASH_REMATCH[4]}
[ "$done_pages" -eq "$cleaned" ] || e2e_fail "$done_pages pages done but $cleaned cleaned, none failed"
[ "$cleaned" -ge 1 ] && [ "$cleaned" -lt $pages ] || e2e_fail "stopped after $cleaned of $pages pages"
echo "summary: $summary"

changed=$(folder_expect_each_whole "$E2E_WORK/original" "$site") || exit 1
[ "$changed" -eq "$cleaned" ] || e2e_fail "$changed pages changed on disk, $cleaned told cleaned"

e2e_keys "$(e2e_wait_window "Tag Cleaner")" n
folder_wait_idle
echo "passed"
