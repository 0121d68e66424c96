#!/usr/bin/env bash
# Drives tagclean-cli as a user would: cleans a page, keeps the first backup,
# reports missing files and usage errors with the documented exit statuses,
# makes a dry run's diff that patch turns into the run's bytes, never puts a
# clash report in a page's place, and cleans a site with -r in the same order
# whatever the number of jobs.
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

# --diff writes the bytes of the lines as the run would write them: patch
# applied with it to a copy gives what the run then makes of the page, the
# last line's end included.
diffed="$work/diffed.htm"
printf 'a\n<IMG SRC="x/y.gif">\rb\r\n<IMG SRC="x/z.gif">' >"$diffed"
cp "$diffed" "$work/patched.htm"
diffed_arg=$(as_arg "$diffed")
"${cli[@]}" --diff "$diffed_arg" >"$work/diffed.diff" 2>"$work/err" || fail "--diff exit $?"
# Byte for byte: on Windows a stream in text mode would add a CR before every LF.
printf 'tagclean-cli: %s: 3 line ends would become CR LF\n--- %s\t\n+++ %s\t\n@@ -1,3 +1,4 @@\n-a\n%s%s%s' \
  "$diffed_arg" "$diffed_arg" "$diffed_arg" $'-<IMG SRC="x/y.gif">\rb\r\n' \
  $'-<IMG SRC="x/z.gif">\n\\ No newline at end of file\n' \
  $'+a\r\n+<IMG SRC="y.gif">\r\n+b\r\n+<IMG SRC="z.gif">\r\n' >"$work/expected.diff"
cmp -s "$work/diffed.diff" "$work/expected.diff" || fail "--diff wrote: $(od -c "$work/diffed.diff")"
patch --batch --silent --no-backup-if-mismatch "$work/patched.htm" <"$work/diffed.diff" >/dev/null ||
  fail "patch refused the diff: $(od -c "$work/diffed.diff")"
run "$diffed_arg" || fail "run after --diff exit $?"
cmp -s "$diffed" "$work/patched.htm" || fail "patch gave other bytes than the run: $(od -c "$work/patched.htm")"

# A clash report never takes the place of a file the run cleans, its name
# compared as the system compares names: in another letter case it is that
# file on Windows only.
notes="$work/notes.txt"
echo '<IMG SRC="x/y.gif">' >"$notes"
status=0
"${cli[@]}" --clash-report "$(as_arg "$work/NOTES.TXT")" "$(as_arg "$notes")" >/dev/null 2>"$work/err" ||
  status=$?
if [ "$style" = windows ]; then
  [ $status -eq 2 ] || fail "report named as its page in other letter case: exit $status"
  grep -q "is the page" "$work/err" || fail "report named as its page: $(cat "$work/err")"
  [ "$(cat "$notes")" = '<IMG SRC="x/y.gif">' ] || fail "report named as its page: the page changed"
else
  [ $status -eq 0 ] || fail "report beside its page in other letter case: exit $status $(cat "$work/err")"
fi

# A usage error: the reason, then one line that points to --help, as GNU tools write it.
expect_usage_error() {
  local reason=$1 status=0
  shift
  run "$@" || status=$?
  [ $status -eq 2 ] || fail "$reason: exit $status"
  [ "$(tr -d '\r' <"$work/err")" = "tagclean-cli: $reason"$'\n'"Try 'tagclean-cli --help' for more information." ] ||
    fail "$reason: stderr: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$reason: stdout: $(cat "$work/out")"
}
expect_usage_error "no file given"
expect_usage_error "unknown option --bogus" --bogus "$arg"
expect_usage_error "-j takes a whole number from 1 to 256" -j 0 "$arg"
run --help || fail "--help exit $?"
grep -q "^Usage: tagclean-cli" "$work/out" || fail "--help: $(cat "$work/out")"

# A site: nested folders, a hidden folder, an upper-case extension, a space
# and a non-ASCII byte in names, a backup and a temporary file of earlier runs.
site="$work/site"
mkdir -p "$site/sub/deep" "$site/.hidden" "$site/pics"
# Wine shows a name that is not UTF-8 under another name: that byte is for the native run.
odd=$'caf\xe9.htm'
[ "$style" = windows ] && odd="caf.htm"
for page in "index.htm" "UPPER.HTM" "b page.html" "$odd" "sub/page.htm" "sub/deep/page.htm" \
            ".hidden/secret.htm" "notes.txt" "index.htm.bak" "ParsedFile.tmp"; do
  echo '<IMG SRC="pics/a.gif">' >"$site/$page"
done
# Wine shows a link as the folder it leads to: the loop too is for the native run.
[ "$style" = posix ] && ln -s .. "$site/sub/loop"
sep=/; [ "$style" = windows ] && sep='\'
expected_lines=""
for page in "UPPER.HTM" "b page.html" "$odd" "index.htm" "sub/deep/page.htm" "sub/page.htm"; do
  expected_lines+="Completed parsing of file: $(as_arg "$site")$sep${page//\//$sep}"$'\n'
done
cp -r "$site" "$work/site-copy"

run -r -j 1 "$(as_arg "$site")" || fail "site -j 1 exit $?"
[ "$(cat "$work/out")"$'\n' = "$expected_lines" ] || fail "site -j 1 output: $(cat "$work/out")"
[ "$(cat "$site/sub/deep/page.htm")" = $'<IMG SRC="a.gif">\r' ] || fail "site page not cleaned"
for untouched in ".hidden/secret.htm" "notes.txt" "index.htm.bak" "ParsedFile.tmp"; do
  cmp -s "$site/$untouched" "$work/site-copy/$untouched" || fail "$untouched was changed"
done
cp "$work/out" "$work/out-j1"
rm -rf "$site" && mv "$work/site-copy" "$site"
run -r -j 8 "$(as_arg "$site")" || fail "site -j 8 exit $?"
cmp -s "$work/out" "$work/out-j1" || fail "-j 8 output differs from -j 1: $(cat "$work/out")"

status=0
run "$(as_arg "$site")" || status=$?
[ $status -eq 2 ] || fail "folder without -r exit $status"
grep -q "is a folder: add -r" "$work/err" || fail "folder without -r reason: $(cat "$work/err")"

echo "cli: all checks passed"
