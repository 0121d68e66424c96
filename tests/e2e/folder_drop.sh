#!/usr/bin/env bash
# Folders dropped on the idle window: a folder is looked at, asked about and
# cleaned as tagclean-cli.exe cleans it, and the window goes idle again after
# the summary; a folder dropped with a file takes the file too and is named
# with how many more came; a folder without pages is told so.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/folder_common.sh"
folder_init folder_drop "$@"

# Pages in nested folders, without a clash or a failure.
drop_site() {
    folder_file "$1/index.htm" '<html>\r\n<img src="c:/pics/a.gif"> <a href="x/y.htm">link</a>\r\n</html>\r\n'
    folder_file "$1/sub/one.htm" '<img src="../pics/b.gif">\r\n'
    folder_file "$1/sub/deeper/Two.HTML" '<IMG SRC="/pics/c.gif">\n'
    folder_file "$1/sub/readme.txt" '<img src="c:/pics/a.gif">\r\n'
}

# Drops `paths`, answers the question Yes and checks the summary; `name` is
# the name both boxes give, `pages` the number of pages and `size` their size.
drop_and_clean() {
    local stage=$1 name=$2 pages=$3 size=$4 question summary
    shift 4
    folder_drop "$@"
    question=$(folder_wait_box "Parse the pages of folder:") || exit 1
    e2e_shot "$stage-question" "$(e2e_wait_window "Tag Cleaner")" >/dev/null
    folder_expect_text "$stage: the question" "$question" \
        "Parse the pages of folder:\\r$name\\r\\r$pages pages, $size.\\r\\rDo you want to parse them?"
    e2e_keys "$(e2e_wait_window "Tag Cleaner")" y
    summary=$(folder_wait_box "Completed parsing of folder:") || exit 1
    e2e_shot "$stage-summary" "$(e2e_wait_window "Tag Cleaner")" >/dev/null
    folder_expect_text "$stage: the summary" "$summary" \
        "Completed parsing of folder:\\r$name\\r\\r$pages pages cleaned."
    # An information box: OK ends it and the window is idle again.
    e2e_keys "$(e2e_wait_window "Tag Cleaner")" Return
    folder_wait_idle
}

site="$E2E_WORK/Dropped Site"
drop_site "$site"
cp -a "$site" "$E2E_WORK/cli"
folder_cli "$E2E_WORK/cli" || e2e_fail "tagclean-cli.exe failed: $(cat "$E2E_WORK/cli.err")"

e2e_start
e2e_wait_main_window
folder_wait_idle
e2e_shot idle "$E2E_MAIN" >/dev/null

drop_and_clean folder "$(folder_name "$site")" 3 "$(folder_size "$(cat "$site"/index.htm "$site"/sub/one.htm "$site"/sub/deeper/Two.HTML | wc -c)")" "$site"
folder_expect_same "$site" "$E2E_WORK/cli"
grep -q '<img src="a.gif">' "$site/index.htm" || e2e_fail "index.htm: $(cat "$site/index.htm")"

# A folder and a file beside it: the file stands for itself.
second="$E2E_WORK/second"
loose="$E2E_WORK/Loose.htm"
folder_file "$second/p.htm" '<img src="c:/pics/p.gif">\r\n'
folder_file "$second/q/q.htm" '<img src="q/q.gif">\r\n'
folder_file "$loose" '<img src="c:/pics/loose.gif">\r\n'
mkdir "$E2E_WORK/cli2"
cp -a "$second" "$loose" "$E2E_WORK/cli2/"
folder_cli "$E2E_WORK/cli2" || e2e_fail "tagclean-cli.exe failed: $(cat "$E2E_WORK/cli.err")"
drop_and_clean folder-and-file "$(folder_name "$second") and 1 more" 3 \
    "$(folder_size "$(cat "$second/p.htm" "$second/q/q.htm" "$loose" | wc -c)")" "$second" "$loose"
folder_expect_same "$second" "$E2E_WORK/cli2/second"
cmp "$loose" "$E2E_WORK/cli2/Loose.htm" >&2 || e2e_fail "the dropped file differs from tagclean-cli's"
cmp "$loose.bak" "$E2E_WORK/cli2/Loose.htm.bak" >&2 || e2e_fail "the dropped file's backup differs"

# A folder without pages: nothing to ask.
empty="$E2E_WORK/No Pages"
folder_file "$empty/readme.txt" 'nothing\r\n'
folder_drop "$empty"
told=$(folder_wait_box "There are no pages") || exit 1
e2e_shot no-pages "$(e2e_wait_window "Tag Cleaner")" >/dev/null
folder_expect_text "a folder without pages" "$told" \
    "There are no pages to parse in folder:\\r$(folder_name "$empty")"
e2e_keys "$(e2e_wait_window "Tag Cleaner")" Return
folder_wait_idle
echo "passed"
