#!/usr/bin/env bash
# The man page of the Debian package renders without a warning, tells the
# exit statuses and examples, and lists exactly the options of the tool's
# --help (besides those announced ahead of it).
# Usage: man_page_test.sh DEB
source "$(dirname "$0")/package.sh"
unpack_deb "$1" "$work/root"
page="$work/root/usr/share/man/man1/tagclean-cli.1.gz"
[ -f "$page" ] || fail "no man page in section 1"

# As lintian checks a man page: every complaint of groff or man is a warning.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the man page renders with warnings: $warnings"

text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES; do
    grep -qx "$section" <<<"$text" || fail "no section $section"
done
# Each exit status the tool's --help names, with what it means.
for status in 0 1 2 3; do
    grep -qE "^ +$status +[A-Z-]" <<<"$text" || fail "exit status $status is not described"
done
grep -qF 'tagclean-cli -r site' <<<"$text" || fail "no example of cleaning a site"
grep -qF 'tagclean-cli -r --diff site' <<<"$text" || fail "no example of a dry run"

# The options: the tag line after each .TP of the OPTIONS section.
man_options=$(zcat "$page" | awk '/^\.SH/ { inOptions = ($2 == "OPTIONS") } inOptions && tag { print; tag = 0 }
                                  inOptions && /^\.TP/ { tag = 1 }' |
    sed 's/\\-/-/g' | grep -oE '(^|[ "])--?[a-z][a-z0-9-]*' | tr -d ' "' | sort -u)
expected=$("$work/root/usr/bin/tagclean-cli" --help | expected_options)
[ -n "$expected" ] || fail "no options in --help"
[ "$man_options" = "$expected" ] ||
    fail "the man page and --help differ:"$'\n'"$(diff <(echo "$man_options") <(echo "$expected"))"
echo "man page: all checks passed"
