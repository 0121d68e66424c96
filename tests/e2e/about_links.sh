#!/usr/bin/env bash
# The About window's links: the pointer over a link underlines that link
# alone, over the text neither, and over the picture the links stay as they
# were; a press on a link, with any button, hands the shell exactly the
# link's target, which reaches the handler registered for its scheme. Here
# the handlers of mailto: and https: are a recorder.
source "$(dirname "$0")/e2e.sh"
e2e_init about_links "$@"
source "$(dirname "$0")/about_common.sh"

source "$(dirname "$0")/link_handlers.sh"

# 0 when label `n` (2 lblmailto, 3 lblweb) has an underline in screenshot
# `shot`: a row of link blue across most of the label.
underlined() {
    local shot=$1 n=$2 rect width
    rect=$(about_rect "$n")
    read -r _ _ width _ <<<"$rect"
    about_crop "$shot" "$rect" "$E2E_WORK/link.png"
    convert "$E2E_WORK/link.png" txt:- | awk -v width="$width" '
        NR > 1 && $3 == "#0000FF" { split($1, xy, /[,:]/); blue[xy[2]]++ }
        END { for (y in blue) if (blue[y] >= 0.8 * width) found = 1; exit !found }'
}

# Moves the pointer to the middle of control `n`.
point_at() {
    local left top width height
    read -r left top width height <<<"$(about_rect "$1")"
    about_point $((left + width / 2)) $((top + height / 2))
}

# Checks which links screenshot `name` shows underlined: `mail` and `web` are yes or no.
check_underlines() {
    local name=$1 mail=$2 web=$3 shot actual
    sleep 0.5
    shot=$(about_shot "$name")
    for link in mail web; do
        local n=2 want=$mail
        [ $link = web ] && n=3 && want=$web
        actual=no
        underlined "$shot" $n && actual=yes
        [ "$actual" = "$want" ] || e2e_fail "$name: $link underlined: $actual, not $want ($shot)"
    done
}

e2e_start
e2e_wait_main_window
about_open 250 45

check_underlines idle no no
point_at 2
check_underlines over-mail yes no
point_at 3
check_underlines over-web no yes
# The picture is no bare area of the frame: the link keeps its underline.
point_at 5
check_underlines over-picture no yes
about_point 200 60
check_underlines over-text no no

point_at 2
xdotool click 1
e2e_wait_until 20 links_recorded 1 || e2e_fail "no handler received the mail link"
point_at 3
xdotool click 3
e2e_wait_until 20 links_recorded 2 || e2e_fail "no handler received the web link"
tr -d '\r' <"$LINKS_LOG" >"$E2E_WORK/received"
printf 'mailto:tagclean@example.org\nhttps://example.org/tagclean/\n' >"$E2E_WORK/expected"
diff "$E2E_WORK/expected" "$E2E_WORK/received" || e2e_fail "the handlers received other targets"
# The window stays open: a link opens beside it.
e2e_window_named About >/dev/null || e2e_fail "a link press closed the About window"
e2e_keys "$ABOUT" Escape
e2e_wait_gone About
echo "passed"
