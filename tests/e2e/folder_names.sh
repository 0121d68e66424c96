#!/usr/bin/env bash
# Names in three scripts and an emoji, and a page more than 330 characters
# deep, in a folder that is itself named so: tagclean-cli.exe -r and the
# window, each given the folder on its command line, clean every page and
# back it up, and name each as it is named. tagclean-cli.exe writes the names
# as UTF-8 to a file, and a console shows their letters.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/folder_common.sh"
folder_init folder_names "$@"

# The site below `root`; each page names a picture of its own, so that no two
# names clash.
names_tree() {
    local site=$1/サイト😀 deep n=0 name
    for name in café.htm Ελλάδα.htm 日本語.htm 😀.html plain.htm Ελλάδα/σελίδα.htm; do
        n=$((n + 1))
        folder_file "$site/$name" "<p><img src=\"c:/pics/$n.gif\"></p>\r\n"
    done
    deep="$site/deep"
    while [ "$(printf '%s' "$(e2e_windows_path "$deep")" | wc -m)" -le 330 ]; do
        deep="$deep/a folder name of some forty characters"
    done
    folder_file "$deep/page.htm" '<img src="../../pics/deep.gif">\r\n'
}

# Fails unless every page below `site` is cleaned and backed up: the backup
# is the original below `original`, and the page names its picture bare.
names_expect_cleaned() {
    local what=$1 original=$2 site=$3 page
    while IFS= read -r page; do
        cmp -s "$site/$page.bak" "$original/$page" || e2e_fail "$what: $page.bak is not the original"
        grep -q '<img src="[a-z0-9]*\.gif">' "$site/$page" ||
            e2e_fail "$what: $page was not cleaned: $(cat "$site/$page")"
    done < <(folder_pages "$original")
}

export LC_ALL=C.UTF-8
names_tree "$E2E_WORK/original"
[ "$(folder_pages "$E2E_WORK/original" | wc -l)" -eq 7 ] || e2e_fail "the site has not 7 pages"
cp -a "$E2E_WORK/original" "$E2E_WORK/cli"
cp -a "$E2E_WORK/original" "$E2E_WORK/window"
original="$E2E_WORK/original/サイト😀"

site="$E2E_WORK/cli/サイト😀"
folder_cli "$site" || e2e_fail "tagclean-cli.exe failed: $(cat "$E2E_WORK/cli.err")"
names_expect_cleaned "tagclean-cli.exe -r" "$original" "$site"
prefix="Completed parsing of file: $(e2e_windows_path "$site")\\"
expected=$(folder_pages "$site" | while IFS= read -r page; do echo "$prefix${page//\//\\}"; done | sort)
[ "$(tr -d '\r' <"$E2E_WORK/cli.out" | sort)" = "$expected" ] ||
    e2e_fail "tagclean-cli.exe -r named the pages otherwise: $(cat "$E2E_WORK/cli.out")"

# On a console (a terminal that Wine's console hands the text to), a page
# named on the command line, on a line wide enough for it. Wine's console
# shows no character beyond UTF-16's first plane, an emoji's among them,
# whatever it is given.
page="$E2E_WORK/console/café Ελλάδα 日本語.htm"
mkdir "$E2E_WORK/console"
cp "$original/日本語.htm" "$page"
console=$(script -qec "stty cols 500; wine $(printf '%q ' "$FOLDER_CLI" "$(e2e_windows_path "$page")")" \
    /dev/null </dev/null | tr -d '\r')
[[ "$console" == *"Completed parsing of file: $(e2e_windows_path "$page")"* ]] ||
    e2e_fail "the console shows: $(printf '%s' "$console" | od -c | tail -20)"
cmp -s "$page" "$site/日本語.htm" || e2e_fail "the console's page differs"
# The console outlives the tool, and gets its own code page back.
code_page="$(e2e_windows_path "$(dirname "$E2E_TEXTS")/tagclean_console_code_page.exe")"
console=$(script -qec "wine cmd /c $(printf '%q' "$code_page & $(e2e_windows_path "$FOLDER_CLI") --version & $code_page")" \
    /dev/null </dev/null | sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g' | grep -ao 'output-code-page:[0-9]*')
before=${console%%$'\n'*}
[[ "$console" == "$before"$'\n'"$before" && "$before" != *65001 ]] ||
    e2e_fail "the console's code pages before and after: $console"

site="$E2E_WORK/window/サイト😀"
e2e_start "$(e2e_windows_path "$site")"
e2e_wait_main_window
question=$(folder_wait_box "Parse the pages of folder:") || exit 1
e2e_shot question "$(e2e_wait_window "Tag Cleaner")" >/dev/null
folder_expect_text "the question" "$question" \
    "Parse the pages of folder:\\r$(folder_name "$site")\\r\\r$(folder_count_and_size "$site").\\r\\rDo you want to parse them?"
e2e_keys "$(e2e_wait_window "Tag Cleaner")" y
summary=$(folder_wait_box "Completed parsing of folder:") || exit 1
e2e_shot summary "$(e2e_wait_window "Tag Cleaner")" >/dev/null
folder_expect_text "the summary" "$summary" \
    "Completed parsing of folder:\\r$(folder_name "$site")\\r\\r7 pages cleaned.\\r\\rDo you want to parse another file?"
e2e_keys "$(e2e_wait_window "Tag Cleaner")" n
folder_wait_idle
names_expect_cleaned "the window" "$original" "$site"
folder_expect_same "$E2E_WORK/window" "$E2E_WORK/cli"
echo "passed"
