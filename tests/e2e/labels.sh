#!/usr/bin/env bash
# Label1 and chkRemove show their whole texts: Label1 is sized to "File:",
# and "Remove" fits its 915-twip box in the window's font. Both texts are
# read back, and a screenshot shows each drawn as wide as the text is when
# drawn whole in that font, and clear of its box's right edge.
source "$(dirname "$0")/e2e.sh"
e2e_init labels "$@"

E2E_INK="$(dirname "$E2E_TEXTS")/tagclean_text_ink.exe"
# The window's font (kWindowFont).
FONT_FACE="MS Sans Serif"
FONT_HUNDREDTHS=825

# For the text in client rectangle `rect` of screenshot `shot`: its width
# from the first to the last column of ink, and "cut" when ink reaches the
# rectangle's last column, else "clear". Every pixel that is not the
# window's background is ink. With `skip`, the ink before the first clear
# column (the check box's square) is not text.
text_ink() {
    local shot=$1 rect=$2 skip=${3:-} left top right bottom
    read -r left top right bottom <<<"$rect"
    convert "$shot" -crop "$((right - left))x$((bottom - top))+$((left + E2E_FRAME))+$((top + E2E_FRAME))" \
        +repage txt:- |
        awk -v skip="$skip" -v width=$((right - left)) '
            NR > 1 { split($1, xy, /[,:]/); if ($3 != "#00C0C0") ink[xy[1]] = 1 }
            END {
                x = 0
                if (skip) { while (x < width && !ink[x]) x++; while (x < width && ink[x]) x++ }
                first = -1
                for (; x < width; x++) if (ink[x]) { if (first < 0) first = x; last = x }
                print (first < 0 ? 0 : last - first + 1), (ink[width - 1] ? "cut" : "clear")
            }'
}

check_whole() {
    local name=$1 class=$2 n=$3 text=$4 skip=${5:-} actual rect whole drawn edge
    actual=$(e2e_main_child "$class" "$n")
    [ "$actual" = "$text" ] || e2e_fail "$name reads \"$actual\", not \"$text\""
    rect=$(e2e_main_child_rect "$class" "$n")
    whole=$(wine "$E2E_INK" "$FONT_FACE" "$FONT_HUNDREDTHS" "$text" </dev/null | tr -d '\r')
    read -r drawn edge <<<"$(text_ink "$SHOT" "$rect" "$skip")"
    [ "$edge" = clear ] || e2e_fail "$name: its text reaches the right edge of $rect"
    # A pixel of antialiasing either way; a lost character costs three or more.
    [ $((drawn - whole)) -ge -1 ] && [ $((drawn - whole)) -le 1 ] ||
        e2e_fail "$name: $drawn pixels of text drawn in $rect, $whole when whole"
}

e2e_start
e2e_wait_main_window
SHOT=$(e2e_shot window "$E2E_MAIN")
check_whole Label1 Static 1 "File:"
check_whole chkRemove Button 1 "Remove" skip
echo "passed"
