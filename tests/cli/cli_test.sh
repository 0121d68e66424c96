#!/usr/bin/env bash
# Drives tagclean-cli as a user would: cleans a page, keeps the first backup,
# reports missing files and usage errors with the documented exit statuses.
# Usage: cli_test.sh FOLDER_STYLE CLI [EMULATOR...]
#   FOLDER_STYLE is "posix" or "windows" (paths handed to the CLI as Z:\...).
set -euo pipefail
style=$1
shift
cli=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
as_arg() { if [ "$style" = windows ]; then echo "Z:${1//\//\\}"; else echo "$1"; fi; }
# Wine hands its output over with CR LF line ends.
run() { "${cli[@]}" "$@" 2>"$work/err" | tr -d '\r' >"$work/out"; }

page="$work/my pages/page.htm"
mkdir -p "$work/my pages"
printf '%s\n' \
  '<HTML><BODY>' \
  '<IMG SRC="images/a.gif" ALT="a/b"> <img src=pics\b.png width=2>' \
  "<Img Src='/abs/path/c.jpg'> <IMG LOWSRC=\"lo/x.gif\" SRC=\"C:\\Pics\\d.gif\">" \
  '<IMG ALT=split' \
  'SRC="deep/er/e.gif"> <SCRIPT SRC="js/app.js"></SCRIPT>' \
  '<A HREF="docs/page.htm">docs</A>' \
  '</BODY></HTML>' >"$page"
cp "$page" "$work/original"
expected=$(printf '%s\r\n' \
  '<HTML><BODY>' \
  '<IMG SRC="a.gif" ALT="a/b"> <img src=b.png width=2>' \
  "<Img Src='c.jpg'> <IMG LOWSRC=\"lo/x.gif\" SRC=\"d.gif\">" \
  '<IMG ALT=split' \
  'SRC="e.gif"> <SCRIPT SRC="js/app.js"></SCRIPT>' \
  '<A HREF="docs/page.htm">docs</A>' \
  '</BODY></HTML>' | od -An -tx1)

arg=$(as_arg "$page")
run "$arg" || fail "first run exit $?"
[ "$(cat "$work/out")" = "Completed parsing of file: $arg" ] || fail "stdout: $(cat "$work/out")"
[ "$(od -An -tx1 <"$page")" = "$expected" ] || fail "cleaned page differs: $(cat "$page")"
cmp -s "$page.bak" "$work/original" || fail "backup is not the original"

echo '<IMG SRC="x/y.gif">' >"$page"
run "$arg" || fail "second run exit $?"
cmp -s "$page.bak" "$work/original" || fail "second run replaced the backup"
[ "$(cat "$page")" = $'<IMG SRC="y.gif">\r' ] || fail "second run: $(cat "$page")"

anchors="$work/links.htm"
printf '%s\n' 'see <A HREF="a.htm">Home</A> | <ABBR>x</ABBR> <A' 'HREF="b.htm">About</A>.' >"$anchors"
run --tag1 "<A" --remove "$(as_arg "$anchors")" || fail "unwrap exit $?"
[ "$(cat "$anchors")" = $'see Home | <ABBR>x</ABBR> \r\nAbout.\r' ] || fail "unwrap: $(cat "$anchors")"

missing=$(as_arg "$work/missing.htm")
status=0
run "$missing" || status=$?
[ $status -eq 1 ] || fail "missing file exit $status"
[ "$(cat "$work/out")" = "Failed parsing of file: $missing" ] || fail "missing stdout"
grep -q "File not found." "$work/err" || fail "missing file reason: $(cat "$work/err")"

status=0
run || status=$?
[ $status -eq 2 ] || fail "no file exit $status"
grep -q "Usage: tagclean-cli" "$work/err" || fail "no usage text"

echo "cli: all checks passed"
