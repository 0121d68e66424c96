#!/usr/bin/env bash
# Symbolic links in a folder the window cleans, as a site keeps its languages:
# to a page, to a file of the site that is no page, to a folder and to a page
# outside the folder. Wine shows a link to a file as a plain file; the window
# and tagclean-cli.exe -r alike leave every link out, clean each real page
# once, and make no backup that is a second name of another file. A link
# dropped on its own is cleaned where it leads, and stays a link.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/folder_common.sh"
folder_init folder_links "$@"

# Below `root`: the folder site/ and a page outside it.
links_tree() {
    local root=$1
    folder_file "$root/site/index.htm" '<img src="c:/pics/index.gif">\r\n'
    folder_file "$root/site/lang/real.htm" '<img src="../pics/real.gif">\r\n'
    folder_file "$root/site/lang/page.html.en" '<img src="c:/pics/en.gif">\r\n'
    folder_file "$root/outside/far.htm" '<img src="c:/pics/far.gif">\r\n'
    ln -s index.htm "$root/site/copy.htm"
    ln -s page.html.en "$root/site/lang/page.html"
    ln -s lang/page.html.en "$root/site/page.html"
    ln -s lang "$root/site/linked"
    ln -s ../outside/far.htm "$root/site/far.htm"
}

# Each link of `root` as "path -> target", sorted.
links_of() { (cd "$1" && find . -type l -printf '%p -> %l\n' | LC_ALL=C sort); }

# Fails unless the links below `root` are those links_tree made, and no
# backup is a second name of any other file.
links_expect_kept() {
    local root=$1 what=$2 shared
    [ "$(links_of "$root")" = "$(links_of "$E2E_WORK/original")" ] ||
        e2e_fail "$what: the links changed: $(links_of "$root")"
    shared=$(find "$root" -name '*.bak' -links +1)
    [ -z "$shared" ] || e2e_fail "$what: backups with other names: $shared"
}

links_tree "$E2E_WORK/original"
cp -a "$E2E_WORK/original" "$E2E_WORK/cli"
cp -a "$E2E_WORK/original" "$E2E_WORK/window"
folder_cli "$E2E_WORK/cli/site" || e2e_fail "tagclean-cli.exe failed: $(cat "$E2E_WORK/cli.err")"
[ "$(tr -d '\r' <"$E2E_WORK/cli.out")" = "Completed parsing of file: $(e2e_windows_path "$E2E_WORK/cli/site")\\index.htm
Completed parsing of file: $(e2e_windows_path "$E2E_WORK/cli/site")\\lang\\real.htm" ] ||
    e2e_fail "tagclean-cli.exe -r took other pages: $(cat "$E2E_WORK/cli.out")"
links_expect_kept "$E2E_WORK/cli" "tagclean-cli.exe -r"
cmp -s "$E2E_WORK/cli/outside/far.htm" "$E2E_WORK/original/outside/far.htm" ||
    e2e_fail "tagclean-cli.exe -r cleaned the page outside the folder"
cmp -s "$E2E_WORK/cli/site/lang/page.html.en" "$E2E_WORK/original/site/lang/page.html.en" ||
    e2e_fail "tagclean-cli.exe -r cleaned a file that is no page through its link"

e2e_start
e2e_wait_main_window
folder_wait_idle

site="$E2E_WORK/window/site"
folder_drop "$site"
question=$(folder_wait_box "Parse the pages of folder:") || exit 1
e2e_shot question "$(e2e_wait_window "Tag Cleaner")" >/dev/null
folder_expect_text "the question" "$question" \
    "Parse the pages of folder:\\r$(folder_name "$site")\\r\\r2 pages, $(folder_size "$(cat "$site/index.htm" "$site/lang/real.htm" | wc -c)").\\r\\rDo you want to parse them?"
e2e_keys "$(e2e_wait_window "Tag Cleaner")" y
summary=$(folder_wait_box "Completed parsing of folder:") || exit 1
e2e_shot summary "$(e2e_wait_window "Tag Cleaner")" >/dev/null
folder_expect_text "the summary" "$summary" \
    "Completed parsing of folder:\\r$(folder_name "$site")\\r\\r2 pages cleaned."
e2e_keys "$(e2e_wait_window "Tag Cleaner")" Return
folder_wait_idle
folder_expect_same "$E2E_WORK/window" "$E2E_WORK/cli"
links_expect_kept "$E2E_WORK/window" "the window"

# A link dropped on its own: the page outside is cleaned beside itself.
folder_drop "$site/far.htm"
folder_wait_box "Parse the pages of folder:" >/dev/null || exit 1
e2e_keys "$(e2e_wait_window "Tag Cleaner")" y
folder_wait_box "Completed parsing of folder:" >/dev/null || exit 1
e2e_keys "$(e2e_wait_window "Tag Cleaner")" Return
folder_wait_idle
links_expect_kept "$E2E_WORK/window" "the dropped link"
cmp -s "$E2E_WORK/window/outside/far.htm.bak" "$E2E_WORK/original/outside/far.htm" ||
    e2e_fail "the dropped link's page has no backup beside it"
grep -q '<img src="far.gif">' "$E2E_WORK/window/outside/far.htm" ||
    e2e_fail "the dropped link's page: $(cat "$E2E_WORK/window/outside/far.htm")"
[ ! -e "$site/far.htm.bak" ] || e2e_fail "a backup was made beside the dropped link"
echo "passed"
