# Shared steps of the cases where the window cleans a folder; source it after
# e2e.sh. Each case is given tagclean-cli.exe as its fourth argument: a page
# that the window cleans must come out byte for byte as the command line's.

FOLDER_CLI=""
FOLDER_DROP=""
# The line of a box with clashes that says where all of them are listed.
FOLDER_WHOLE_LIST="\\rtagclean-cli -r --clash-report FILE FOLDER lists every path and place."

#   folder_init <case name> <tagclean.exe> <WindowTexts.exe> <artefact folder> <tagclean-cli.exe>
folder_init() {
    e2e_init "$1" "$2" "$3" "$4"
    FOLDER_CLI=$5
    FOLDER_DROP="$(dirname "$E2E_TEXTS")/tagclean_post_drop.exe"
}

# Writes `text` (printf escapes) to `file`, making its folder.
folder_file() {
    mkdir -p "$(dirname "$1")"
    printf "$2" >"$1"
}

# A small site: pages in nested folders, in both letter cases, whose pictures
# are named every way a page names them (a folder path, a drive path, a
# parent folder). a/logo.gif and b/logo.gif are two different files that
# would both be left as logo.gif. The pages left out of a folder's batch are
# there too: a hidden folder's page, a backup, a text file.
folder_site() {
    local site=$1
    folder_file "$site/index.htm" '<html>\r\n<img src="a/logo.gif"> <img src="c:/pics/top.gif">\r\n<a href="a/page.html">in a</a>\r\n</html>\r\n'
    folder_file "$site/a/page.html" '<p><IMG SRC="logo.gif"></p>\r\n<p><img src="../pics/x.gif" alt="x"></p>\r\n'
    folder_file "$site/a/logo.gif" 'GIF89a one'
    folder_file "$site/b/logo.gif" 'GIF89a two'
    folder_file "$site/b/deep/Page.HTM" '<img src="../logo.gif">\n<img src="d:\\art\\deep.gif">\n'
    folder_file "$site/c/UPPER.HTML" '<IMG src="/pics/up.gif" width=3>\r\n'
    folder_file "$site/c/notes.txt" '<img src="c:/pics/notes.gif">\r\n'
    folder_file "$site/c/old.htm.bak" '<img src="c:/pics/old.gif">\r\n'
    folder_file "$site/.hidden/x.htm" '<img src="c:/pics/hidden.gif">\r\n'
}

# `count` pages in nested folders below `site`, each different, all naming
# the same pictures: no clash to find, and a run long enough to stop.
folder_many_pages() {
    python3 - "$1" "$2" <<'PY'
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
}

# After a run that stopped: every page below `site` is either as it is below
# `original` (no backup) or whole as tagclean-cli.exe cleans it, with the
# original as its backup, and nothing else is there (no temporary file).
# Prints how many pages changed. The pages that changed are cleaned by
# tagclean-cli.exe from their originals, to compare (all of them would take
# it minutes under Wine).
folder_expect_each_whole() {
    local original=$1 site=$2 reference="$E2E_WORK/changed"
    mkdir "$reference"
    python3 - "$original" "$site" "$reference" <<'PY' >&2 || e2e_fail "the pages on disk"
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
    folder_cli "$reference" || e2e_fail "tagclean-cli.exe failed: $(cat "$E2E_WORK/cli.err")"
    cp -a "$original/." "$E2E_WORK/expected"
    cp -a "$reference/." "$E2E_WORK/expected"
    folder_expect_same "$site" "$E2E_WORK/expected"
    find "$reference" -type f ! -name '*.bak' | wc -l
}

# The site's page that fails: UTF-16 text, which is refused.
FOLDER_FAILING_PAGE="b/wide.htm"
folder_failing_page() {
    folder_file "$1/$FOLDER_FAILING_PAGE" '\xff\xfe<\0i\0m\0g\0 \0s\0r\0c\0=\0"\0c\0:\0/\0w\0.\0g\0i\0f\0"\0>\0'
}

# The pages of a folder's batch, one a line, relative and sorted: *.htm and
# *.html in any letter case, outside hidden folders.
folder_pages() {
    (cd "$1" && find . -name '.?*' -prune -o -type f \( -iname '*.htm' -o -iname '*.html' \) -print |
        sed 's|^\./||' | LC_ALL=C sort)
}

# "N pages, SIZE" of the pages in folder `site`, as the question gives them.
folder_count_and_size() {
    local site=$1 count bytes
    count=$(folder_pages "$site" | wc -l)
    bytes=$(cd "$site" && folder_pages . | tr '\n' '\0' | xargs -0 cat | wc -c)
    printf '%s, %s' "$(folder_count "$count" page pages)" "$(folder_size "$bytes")"
}

# "1 page" or "N pages".
folder_count() {
    if [ "$1" -eq 1 ]; then echo "1 $2"; else echo "$1 $3"; fi
}

# A size as the window gives it: bytes, then KB and MB of 1024 with one decimal.
folder_size() {
    awk -v n="$1" 'BEGIN {
        if (n == 1) print "1 byte"
        else if (n < 1024) printf "%d bytes\n", n
        else if (n < 1048576) printf "%.1f KB\n", n / 1024
        else printf "%.1f MB\n", n / 1048576 }'
}

# Runs tagclean-cli.exe -r on folder `site` with the window's default tags;
# its exit status is the command line's.
folder_cli() {
    wine "$FOLDER_CLI" -r "$(e2e_windows_path "$1")" >"$E2E_WORK/cli.out" 2>"$E2E_WORK/cli.err" </dev/null
}

# Every file and folder below `dir` with its kind, size, modification time
# and mode, then every file's MD5.
folder_snapshot() {
    (cd "$1" && find . -printf '%p %y %s %T@ %m\n' | LC_ALL=C sort &&
        find . -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum)
}

# Fails unless folders `window` and `cli` hold the same files, byte for byte.
folder_expect_same() {
    diff -r --no-dereference "$2" "$1" >"$E2E_WORK/differences" 2>&1 ||
        e2e_fail "the window's pages differ from tagclean-cli's: $(head -c 2000 "$E2E_WORK/differences")"
}

# The text of the visible message box that shows `lead`, CR as \r.
folder_box_text() {
    e2e_texts | awk -F'\t' -v lead="$1" '
        $1 == "W" { inBox = ($2 == "#32770") }
        $1 == "C" && inBox && $2 == "Static" && index($3, lead) == 1 { print $3; exit }'
}

# Waits for a message box whose text starts with `lead` and prints its text.
folder_wait_box() {
    local lead=$1 seconds=${2:-60}
    box_shown() { [ -n "$(folder_box_text "$lead")" ]; }
    e2e_wait_until "$seconds" box_shown || e2e_fail "no message box shows: $lead"
    folder_box_text "$lead"
}

# Fails unless `actual` is `expected`; both with \r for CR.
folder_expect_text() {
    local what=$1 actual=$2 expected=$3
    [ "$actual" = "$expected" ] ||
        e2e_fail "$what:"$'\n'"  shown:    $actual"$'\n'"  expected: $expected"
}

# The Windows form of `path` in lower case, as the window names a folder.
folder_name() { e2e_windows_path "$1" | e2e_lower; }

# No message box nor dialog is shown.
folder_no_box() { ! e2e_texts | grep -q $'^W\t#32770\t'; }

# Waits for the idle window: no message box, and its title as its text.
folder_wait_idle() {
    idle() { folder_no_box && [ "$(e2e_main_text)" = "Tag Cleaner" ]; }
    e2e_wait_until "${1:-20}" idle || e2e_fail "the window did not go idle: '$(e2e_main_text)'"
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended"
}

# Drops the given paths (Unix paths) on the main window.
folder_drop() {
    local windows=() path
    for path in "$@"; do windows+=("$(e2e_windows_path "$path")"); done
    wine "$FOLDER_DROP" TagCleaner.fIcon "${windows[@]}" >"$E2E_WORK/drop.log" 2>&1 ||
        e2e_fail "the drop was not posted: $(cat "$E2E_WORK/drop.log")"
}
