#!/usr/bin/env bash
# A right-click on the main window's background opens the About window
# modally: captioned "About", its text label holding the nine lines of the
# blank comment, the window's icon as its picture; the main window takes no
# input meanwhile. Enter, Esc, OK and the close box each close it, and each
# next right-click loads it afresh. A right-click on the note strip shows the
# information sign, bitmap 364.
source "$(dirname "$0")/e2e.sh"
e2e_init about "$@"
source "$(dirname "$0")/about_common.sh"

spaces() { printf '%*s' "$1" ''; }
# The version text: major.minor, and .revision unless minor and revision are both 0.
read -r major minor revision < <(awk '/#define TAGCLEAN_VERSION_(MAJOR|MINOR|REVISION) / { printf "%s ", $3 }' \
    "$E2E_ROOT/src/Version.h")
version="$major.$minor"
[ "$minor" = 0 ] && [ "$revision" = 0 ] || version="$version.$revision"
# As WindowTexts writes it: each CR as \r. The e-mail address has 20
# characters, the web address 29. The link line's blanks are 20 + 12, or more
# where the face drawn makes the mail link wider than those.
COPYRIGHT="Copyright $(printf '\xc2\xa9') 2026, 2026 Tag Cleaner authors"
EXPECTED_HEAD="\\rTag Cleaner  -  version $version\\r\\r$COPYRIGHT\\rExample City\\r\\r"
EXPECTED_HEAD+="for comments or bugs send e-mail to address:\\r"
EXPECTED_TAIL="or check for updates on the web:\\r$(spaces 29)"

# 0 when `text` is the About text with at least 32 blanks on the link line.
is_about_text() {
    local text=$1 blanks
    [ "${text:0:${#EXPECTED_HEAD}}" = "$EXPECTED_HEAD" ] || return 1
    blanks=${text:${#EXPECTED_HEAD}}
    blanks=${blanks%%[! ]*}
    [ ${#blanks} -ge 32 ] && [ "${text:$((${#EXPECTED_HEAD} + ${#blanks}))}" = "$EXPECTED_TAIL" ]
}

# Fails unless the window is loaded with its whole text and both links.
check_loaded() {
    is_about_text "$(about_child 4)" || e2e_fail "the About text reads: $(about_child 4)"
    [ "$(about_child 2)" = "tagclean@example.org" ] || e2e_fail "lblmailto reads: $(about_child 2)"
    [ "$(about_child 3)" = "https://example.org/tagclean/" ] || e2e_fail "lblweb reads: $(about_child 3)"
}

# Fails unless the picture in screenshot `shot` is, pixel for pixel, `expected`.
check_picture() {
    local shot=$1 expected=$2 what=$3 differing
    about_crop "$shot" "$ABOUT_PICTURE" "$E2E_WORK/picture.png"
    differing=$(compare -metric AE "$E2E_WORK/picture.png" "$expected" null: 2>&1)
    [ "$differing" = 0 ] || e2e_fail "the picture is not $what: $differing pixels differ"
}

is_shown() { [ "$(e2e_main_state)" = "shown" ]; }
is_iconic() { [ "$(e2e_main_state)" = "iconic" ]; }

position() { xdotool getwindowgeometry "$E2E_MAIN" | awk '/Position/ { print $2 }'; }

e2e_start
e2e_wait_main_window
# The About window, centred on the screen, would cover the main window
# wholly: a left drag on the background moves it below, where a click can
# reach it.
start=$(position)
xdotool mousemove --window "$E2E_MAIN" 253 48 mousedown 1
sleep 0.5
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove_relative 0 25
    sleep 0.1
done
xdotool mousemove_relative 0 1
sleep 0.2
xdotool mouseup 1
moved() { [ "$(position)" != "$start" ]; }
e2e_wait_until 5 moved || e2e_fail "the drag did not move the main window"

# The window icon, drawn over the window colour (white).
convert "$ABOUT_ARTWORK/app.ico[0]" -background white -flatten "$E2E_WORK/icon.png"
for way in Return Escape ok closebox; do
    about_open 250 45
    check_loaded
    if [ $way = Return ]; then
        read -r _ about_y < <(xdotool getwindowgeometry "$ABOUT" | awk '/Position/ { split($2, p, ","); print p[1], p[2] }')
        read -r _ main_y < <(position | tr ',' ' ')
        [ "$main_y" -gt $((about_y + ABOUT_CLIENT_HEIGHT + ABOUT_TOP)) ] ||
            e2e_fail "the About window covers the main window's buttons"
        # Looked at once: the layout at 96 DPI, the links over lines 8 and 9.
        shot=$(about_shot window)
        echo "screenshot: $shot"
        check_picture "$shot" "$E2E_WORK/icon.png" "the window icon"
        # ucMin: the main window takes no input while the About window is open.
        e2e_click 412 10
        sleep 1
        is_shown || e2e_fail "the main window took a click under the modal About window"
    fi
    case $way in
        Return | Escape) e2e_keys "$ABOUT" "$way" ;;
        ok)
            read -r left top width height <<<"$ABOUT_OK"
            about_point $((left + width / 2)) $((top + height / 2))
            xdotool click 1
            ;;
        # Wine draws the close box at the caption's right end.
        closebox) xdotool mousemove --window "$ABOUT" $((ABOUT_WIDTH - ABOUT_LEFT - 11)) 11 click 1 ;;
    esac
    e2e_wait_gone About
    echo "closed by $way"
done

about_open 150 8
check_loaded
shot=$(about_shot note-strip)
check_picture "$shot" "$ABOUT_ARTWORK/information.bmp" "bitmap 364"
e2e_keys "$ABOUT" Escape
e2e_wait_gone About

# The main window takes input again.
e2e_click 412 10
e2e_wait_until 5 is_iconic || e2e_fail "ucMin did nothing after the About window closed"
echo "passed"
