#!/usr/bin/env bash
# "<a" typed into txtTag1 becomes "<A"; leaving the box sets Tag2 "HREF=" and
# the note strip.
source "$(dirname "$0")/e2e.sh"
e2e_init tag1_leave "$@"

e2e_start
e2e_wait_main_window
e2e_type_tag1 "<a"
e2e_wait_until 5 e2e_main_child_is Edit 2 "HREF=" || e2e_fail "Tag2: $(e2e_main_child Edit 2)"
e2e_main_child_is Edit 1 "<A" || e2e_fail "Tag1: $(e2e_main_child Edit 1)"
e2e_has_text "	 Remove the path from each TAG <A" || e2e_fail "the note strip"
e2e_shot window "$E2E_MAIN" >/dev/null
echo "passed"
