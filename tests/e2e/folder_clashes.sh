#!/usr/bin/env bash
# Folders with very many name clashes: every box fits the 1024 x 768 screen
# with its buttons on it, each clash names its first files from the folder
# and how many more there are, and the boxes say where the whole list is.
# First 6 bare names each from 600 folders, then (dropped on the idle
# window) 5 names each from 3,000 folders, the first name and its folders
# very long. The pictures need not be there: paths that differ are
# different files.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/folder_common.sh"
folder_init folder_clashes "$@"

# A page below `site` that names `names` pictures, each from `folders`
# folders: the first name is `long_name` when given, and each folder lies
# below `below`.
clash_page() {
    python3 - "$@" <<'PY'
import os, sys
site, names, folders = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
long_name = sys.argv[4] if len(sys.argv) > 4 else ""
below = sys.argv[5] if len(sys.argv) > 5 else ""
os.makedirs(site, exist_ok=True)
with open(os.path.join(site, "index.htm"), "w", newline="") as page:
    for n in range(names):
        name = long_name if n == 0 and long_name else "pic%d.gif" % n
        for f in range(folders):
            page.write('<img src="%sf%04d/%s">\r\n' % (below, f, name))
PY
}

# Fails unless the box named "Tag Cleaner" whose text starts with `lead`,
# and its button `button`, lie on the screen.
expect_on_screen() {
    local lead=$1 button=$2 placed
    placed=$(e2e_texts | awk -F'\t' -v lead="$lead" -v button="$button" '
        $1 == "W" { inBox = ($2 == "#32770"); box = $5; text = 0; placed = "" }
        $1 == "C" && inBox && $2 == "Static" && index($3, lead) == 1 { text = 1 }
        $1 == "C" && inBox && $2 == "Button" && $3 == button { placed = $5 }
        inBox && text && placed != "" { print box "|" placed; exit }')
    [ -n "$placed" ] || e2e_fail "no box showing $lead with a button $button"
    echo "box and $button on the screen: $placed"
    local box=${placed%|*} yes=${placed#*|}
    read -r left top right bottom <<<"$box"
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1024 ] && [ "$bottom" -le 768 ] ||
        e2e_fail "the box lies at $box, off the 1024 x 768 screen"
    read -r left top right bottom <<<"$yes"
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1024 ] && [ "$bottom" -le 768 ] ||
        e2e_fail "$button lies at $yes, off the screen"
}

site="$E2E_WORK/six"
clash_page "$site" 6 600
e2e_start "$(e2e_windows_path "$site")"
e2e_wait_main_window
question=$(folder_wait_box "Parse the pages of folder:" 120) || exit 1
e2e_shot six-question >/dev/null
clash_lines="6 names clash:"
for n in 0 1 2 3 4; do
    clash_lines+="\\rpic$n.gif: f0000\\pic$n.gif, f0001\\pic$n.gif, f0002\\pic$n.gif (and 597 more)"
done
folder_expect_text "the question" "$question" \
    "Parse the pages of folder:\\r$(folder_name "$site")\\r\\r$(folder_count_and_size "$site").\\r\\r$clash_lines\\r(and 1 more)$FOLDER_WHOLE_LIST\\r\\rDo you want to parse them?"
expect_on_screen "Parse the pages of folder:" "&Yes"
e2e_keys "$(e2e_wait_window "Tag Cleaner")" y
summary=$(folder_wait_box "Completed parsing of folder:" 120) || exit 1
e2e_shot six-summary >/dev/null
folder_expect_text "the summary" "$summary" \
    "Completed parsing of folder:\\r$(folder_name "$site")\\r\\r1 page cleaned.\\r\\r6 names clash.$FOLDER_WHOLE_LIST\\r\\rDo you want to parse another file?"
expect_on_screen "Completed parsing of folder:" "&Yes"
e2e_keys "$(e2e_wait_window "Tag Cleaner")" n
folder_wait_idle

site="$E2E_WORK/five"
long_name="$(printf 'n%.0s' {1..200}).gif"
below="$(printf 'deep%.0s' {1..50})/"
clash_page "$site" 5 3000 "$long_name" "$below"
folder_drop "$site"
question=$(folder_wait_box "Parse the pages of folder:" 120) || exit 1
e2e_shot five-question >/dev/null
# The name keeps its start and end; each path the end of its folder, where
# the paths differ, and its name cut as well.
cut_name="nnnnnnnn...nnnnn.gif"
long_line="\\rnnnnnnnnnnnnnnnnnn...nnnnnnnnnnnnnnn.gif: deepdeep...ep\\f0000\\$cut_name,"
long_line+=" deepdeep...ep\\f0001\\$cut_name, deepdeep...ep\\f0002\\$cut_name (and 2997 more)\\r"
[[ "$question" == *"$long_line"* ]] ||
    e2e_fail "the long name and its paths are not cut around an ellipsis: $question"
[[ "$question" == *"(and 2997 more)$FOLDER_WHOLE_LIST\\r\\rDo you want to parse them?" ]] ||
    e2e_fail "the question does not end with the clashes' rest and the whole list: $question"
expect_on_screen "Parse the pages of folder:" "&Yes"
e2e_keys "$(e2e_wait_window "Tag Cleaner")" n
folder_wait_idle
echo "passed"
