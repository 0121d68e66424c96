#!/usr/bin/env bash
# Remove ticked with Tag1 "<A" gives Tag2 "</A>"; a file opened with the Open
# button then loses its anchors and keeps their content.
source "$(dirname "$0")/e2e.sh"
e2e_init remove_anchor "$@"

page="$E2E_WORK/links.htm"
e2e_page "$page"
e2e_start
e2e_wait_main_window
e2e_type_tag1 "<a"
e2e_click $E2E_REMOVE
e2e_wait_until 5 e2e_main_child_is Edit 2 "</A>" || e2e_fail "Tag2: $(e2e_main_child Edit 2)"
e2e_has_text "	 Remove all TAG <A" || e2e_fail "the note strip"
e2e_shot window "$E2E_MAIN" >/dev/null

e2e_click $E2E_OPEN
e2e_choose_file "$page"
e2e_expect_text "Completed Parsing of file:\\r$(e2e_windows_path "$page" | e2e_lower)"
box=$(e2e_wait_window "Tag Cleaner")
e2e_shot result "$box" >/dev/null
printf '<html>\r\n<img src="c:/pics/a.gif"> link\r\n</html>\r\n' >"$E2E_WORK/expected"
cmp -s "$page" "$E2E_WORK/expected" || e2e_fail "cleaned file: $(cat -A "$page")"
e2e_keys "$box" Return
e2e_wait_gone "Tag Cleaner"
echo "passed"
