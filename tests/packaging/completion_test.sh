#!/usr/bin/env bash
# The bash completion of the Debian package offers the tool's options and
# completes files and folders, names with blanks whole; nothing after an
# option that takes a tag, pattern or number, no page's name for the report,
# and only paths after "--".
# Usage: completion_test.sh DEB
source "$(dirname "$0")/package.sh"
unpack_deb "$1" "$work/root"
completion="$work/root/usr/share/bash-completion/completions/tagclean-cli"
[ -f "$completion" ] || fail "no completion named after the command"
mkdir -p "$work/here/my site" "$work/here/pages"
touch "$work/here/page.htm" "$work/here/--odd.htm" "$work/here/OLD.HTML" "$work/here/clashes.tsv"

# What the completion offers for the words of a command line (the last one
# is being completed), one per line, in order; run in a shell of its own as
# bash would, with nothing but the completion loaded.
offers() {
    (cd "$work/here" && bash --norc --noprofile -c '
        source "$1"
        shift
        [ "$(complete -p tagclean-cli)" = "complete -o filenames -F _tagclean_cli tagclean-cli" ] ||
            { echo "not registered for tagclean-cli"; exit 1; }
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        _tagclean_cli
        printf "%s\n" "${COMPREPLY[@]}" | sort' completion "$completion" tagclean-cli "$@")
}

while IFS='|' read -r words expected; do
    read -ra arguments <<<"$words"
    [ "${words: -1}" = " " ] && arguments+=("")
    actual=$(offers "${arguments[@]}" | paste -sd ' ')
    [ "$actual" = "$expected" ] || fail "for \"$words\" it offers \"$actual\", not \"$expected\""
done <<'CASES'
--re|--recursive --remove
--dry|--dry-run
-r --fail|--fail-on-clash
-r pa|page.htm pages
-r my|my site
--tag1 |
--jobs |
--clash-report pa|pages
--clash-report |clashes.tsv my site pages
-- --o|--odd.htm
CASES

offered=$(offers - | grep -E '^-' || true)
expected=$("$work/root/usr/bin/tagclean-cli" --help | expected_options)
[ "$offered" = "$expected" ] ||
    fail "the completion and --help differ:"$'\n'"$(diff <(echo "$offered") <(echo "$expected"))"
echo "completion: all checks passed"
