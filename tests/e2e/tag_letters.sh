#!/usr/bin/env bash
# A letter typed into txtTag1 takes its upper-case form, not only a to z:
# "<éa" becomes "<ÉA". (Wine's keyboard here types Latin letters only; the
# presenter's table has letters of other alphabets.)
source "$(dirname "$0")/e2e.sh"
e2e_init tag_letters "$@"

e2e_start
e2e_wait_main_window
e2e_type_tag1 "<éa"
e2e_wait_until 5 e2e_main_child_is Edit 1 "<ÉA" || e2e_fail "Tag1: $(e2e_main_child Edit 1)"
e2e_shot window "$E2E_MAIN" >/dev/null
echo "passed"
