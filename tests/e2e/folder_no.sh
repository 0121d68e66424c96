#!/usr/bin/env bash
# A folder on the command line, answered No: neither the dry run nor the answer
# changes a file, a time stamp or a folder (a temporary file made and removed
# would change its folder's time), and the program goes idle without asking
# for another file.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/folder_common.sh"
folder_init folder_no "$@"

site="$E2E_WORK/site"
folder_site "$site"
folder_failing_page "$site"
# Time stamps a run could not give by chance.
find "$site" -exec touch -h -d '2001-02-03 04:05:06.789' {} +
folder_snapshot "$site" >"$E2E_WORK/before"

e2e_start "$(e2e_windows_path "$site")"
e2e_wait_main_window
question=$(folder_wait_box "Parse the pages of folder:") || exit 1
[[ "$question" == "Parse the pages of folder:\\r$(folder_name "$site")\\r\\r$(folder_count_and_size "$site").\\r\\r1 name clashes:\\r"* ]] ||
    e2e_fail "the question: $question"
e2e_shot question "$(e2e_wait_window "Tag Cleaner")" >/dev/null

e2e_keys "$(e2e_wait_window "Tag Cleaner")" n
e2e_wait_gone "Tag Cleaner"
folder_wait_idle
# No further question comes.
sleep 2
folder_no_box || e2e_fail "a window came after No: $(e2e_texts | grep $'^W\t#32770')"
e2e_shot idle "$E2E_MAIN" >/dev/null

folder_snapshot "$site" >"$E2E_WORK/after"
diff "$E2E_WORK/before" "$E2E_WORK/after" >&2 || e2e_fail "the folder changed"
echo "passed"
