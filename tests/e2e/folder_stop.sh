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
# Each page different, all naming the same pictures: no clash to find.
python3 - "$site" "$pages" <<'PY'
import os, sys
site, pages = sys.argv[1], int(sys.argv[2])
for n in range(pages):
    folder = os.path.join(site, "d%02d" % (n % 12), "e%02d" % (n // 12 % 25))
    os.makedirs(folder, exist_ok=True)
    lines = "".join('<p><img src="c:/pics/%d.gif"> line %d of page %d</p>\r\n' % (i, i, n)
                    for i in range(100))
    with open(os.path.join(folder, "page%04d.htm" % n), "w", newline="") as page:
        page.write("<html>\r\n" + lines + "</html>\r\n")
PY
cp -a "$site" "$E2E_WORK/original"

name=$(folder_name "$site")
e2e_start "$(e2e_windows_path "$site")"
e2e_wait_main_window
question=$(folder_wait_box "Parse the pages of folder:" 120) || exit 1
folder_expect_text "the question" "$question" \
    "Parse the pages of folder:\\r$name\\r\\r$(folder_count_and_size "$site").\\r\\rDo you want to parse them?"
e2e_shot question "$(e2e_wait_window "Tag Cleaner")" >/dev/null
# The look's percentage is gone while the question waits: a percentage seen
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

# Each page whole one way or the other. The pages that changed are cleaned
# by tagclean-cli.exe from their originals, to compare (all of them would
# take it minutes under Wine).
mkdir "$E2E_WORK/cli"
python3 - "$E2E_WORK/original" "$site" "$E2E_WORK/cli" <<'PY' || e2e_fail "the pages on disk"
import os, shutil, sys
original, site, reference = sys.argv[1:4]
changed = 0
for folder, _, files in os.walk(original):
    for name in files:
        page = os.path.relpath(os.path.join(folder, name), original)
        with open(os.path.join(original, page), "rb") as before, open(os.path.join(site, page), "rb") as now:
            if before.read() == now.read() and not os.path.exists(os.path.join(site, page + ".bak")):
                continue
        os.makedirs(os.path.dirname(os.path.join(reference, page)), exist_ok=True)
        shutil.copy2(os.path.join(original, page), os.path.join(reference, page))
        changed += 1
print("%d pages changed" % changed)
PY
changed=$(find "$E2E_WORK/cli" -type f | wc -l)
[ "$changed" -eq "$cleaned" ] || e2e_fail "$changed pages changed on disk, $cleaned told cleaned"
folder_cli "$E2E_WORK/cli" || e2e_fail "tagclean-cli.exe failed: $(cat "$E2E_WORK/cli.err")"
# The pages that changed are as the command line cleans them, their backups
# the originals; the rest as they were; nothing else is there (no temporary
# file).
cp -a "$E2E_WORK/original/." "$E2E_WORK/expected"
cp -a "$E2E_WORK/cli/." "$E2E_WORK/expected"
folder_expect_same "$site" "$E2E_WORK/expected"

e2e_keys "$(e2e_wait_window "Tag Cleaner")" n
folder_wait_idle
echo "passed"
