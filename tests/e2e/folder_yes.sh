#!/usr/bin/env bash
# A folder on the command line: a dry run first, then a question that names the
# folder, its pages and their size and the name that two files would share;
# Yes cleans every page as tagclean-cli.exe does, and the summary tells the
# page that failed and the clash. The loop goes on as after a file.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/folder_common.sh"
folder_init folder_yes "$@"

site="$E2E_WORK/site"
folder_site "$site"
folder_failing_page "$site"
cp -a "$site" "$E2E_WORK/original"
cp -a "$site" "$E2E_WORK/cli"
folder_cli "$E2E_WORK/cli"
cli_status=$?
# One page fails there too: the reference is a batch that ran through.
[ $cli_status -eq 1 ] || e2e_fail "tagclean-cli.exe exit status $cli_status: $(cat "$E2E_WORK/cli.err")"

name=$(folder_name "$site")
windows_site=$(e2e_windows_path "$site")
e2e_start "$windows_site"
e2e_wait_main_window

question=$(folder_wait_box "Parse the pages of folder:") || exit 1
e2e_shot question "$(e2e_wait_window "Tag Cleaner")" >/dev/null
head="Parse the pages of folder:\\r$name\\r\\r$(folder_count_and_size "$site").\\r\\r1 name clashes:\\r"
tail="$FOLDER_WHOLE_LIST\\r\\rDo you want to parse them?"
[[ "$question" == "$head"*"$tail" ]] ||
    folder_expect_text "the question" "$question" "${head}logo.gif: ...${tail}"
clash=${question#"$head"}
clash=${clash%"$tail"}
# The paths from the folder, as the walk found them: their letter case is
# the file system's.
folder_expect_text "the clash" "$(e2e_lower <<<"$clash")" "logo.gif: a\\logo.gif, b\\logo.gif"
# The dry run changed nothing.
diff -r "$E2E_WORK/original" "$site" >/dev/null || e2e_fail "the dry run changed the folder"

e2e_keys "$(e2e_wait_window "Tag Cleaner")" y
summary=$(folder_wait_box "Failed parsing of folder:") || exit 1
e2e_shot summary "$(e2e_wait_window "Tag Cleaner")" >/dev/null
e2e_shot screen >/dev/null
head="Failed parsing of folder:\\r$name\\r\\r4 pages cleaned, 1 failed:\\r"
tail="\\r\\r1 name clashes.$FOLDER_WHOLE_LIST\\r\\rDo you want to parse another file?"
[[ "$summary" == "$head"*"$tail" ]] ||
    folder_expect_text "the summary" "$summary" "${head}b\\wide.htm: ...${tail}"
failure=${summary#"$head"}
failure=${failure%"$tail"}
failed_page="b\\wide.htm: "
[[ "$(e2e_lower <<<"$failure")" == "$failed_page"* ]] ||
    e2e_fail "the failure does not name its page first: $failure"
reason=${failure:${#failed_page}}
[[ "$reason" == *UTF-16* && "$reason" != *\\r* ]] ||
    e2e_fail "the failure's reason is not the refusal of UTF-16 text on one line: $reason"

folder_expect_same "$site" "$E2E_WORK/cli"
# The reference is no copy of the original: the pages were cleaned.
grep -q '<img src="logo.gif">' "$site/index.htm" || e2e_fail "index.htm: $(cat "$site/index.htm")"
cmp -s "$E2E_WORK/original/index.htm" "$site/index.htm.bak" || e2e_fail "index.htm.bak is not the original"
for left_out in b/wide.htm .hidden/x.htm c/notes.txt c/old.htm.bak; do
    cmp -s "$E2E_WORK/original/$left_out" "$site/$left_out" || e2e_fail "$left_out changed"
    [ ! -e "$site/$left_out.bak" ] || e2e_fail "$left_out has a backup"
done

e2e_keys "$(e2e_wait_window "Tag Cleaner")" n
folder_wait_idle
echo "passed"
