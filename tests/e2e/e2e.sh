# Shared steps of the window tests; source it from a test script.
#   e2e_init <case name> <tagclean.exe> <WindowTexts.exe> <artefact folder>
# Each test drives the real tagclean.exe under Wine in an X display. When run
# alone it starts its own Xvfb and Wine server; every path ends the program
# and what the test started.
set -uo pipefail

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=../../scripts/setup.sh
source "$E2E_ROOT/scripts/setup.sh"

# The main window's outer size at 96 DPI: 423 x 97 client and a 3-pixel frame.
E2E_MAIN_GEOMETRY="429x103"
E2E_FRAME=3

e2e_init() {
    E2E_CASE=$1
    E2E_EXE=$2
    E2E_TEXTS=$3
    E2E_ARTEFACTS=$4
    E2E_APP_PID=""
    E2E_OWN_XVFB=""
    E2E_OWN_WINE=""
    E2E_WORK=$(mktemp -d /tmp/tagclean-e2e.XXXXXX)
    mkdir -p "$E2E_ARTEFACTS"
    trap e2e_cleanup EXIT
    if [ -z "${DISPLAY:-}" ]; then
        tagclean_start_xvfb
        E2E_OWN_XVFB=1
    fi
    if [ -z "${WINEPREFIX:-}" ]; then
        tagclean_start_wine >/dev/null 2>&1
        # The first Wine program starts Wine's services, which keep the
        # output they inherit open: give them none of ours.
        wine cmd /c exit >/dev/null 2>&1 </dev/null
        E2E_OWN_WINE=1
    fi
}

e2e_cleanup() {
    local status=$?
    if [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; then
        [ $status -ne 0 ] && e2e_shot "failure" >/dev/null 2>&1
        kill "$E2E_APP_PID" 2>/dev/null
        wait "$E2E_APP_PID" 2>/dev/null
    fi
    rm -rf "$E2E_WORK"
    [ -n "$E2E_OWN_WINE" ] && tagclean_stop_wine
    [ -n "$E2E_OWN_XVFB" ] && tagclean_stop_xvfb
    exit $status
}

e2e_fail() {
    echo "FAILED ($E2E_CASE): $*" >&2
    echo "Windows at the time:" >&2
    e2e_texts >&2
    exit 1
}

# The Windows form of a path under /, through Wine's Z: drive.
e2e_windows_path() { echo "Z:${1//\//\\}"; }

# Starts tagclean.exe with the given arguments, in the background.
e2e_start() {
    wine "$E2E_EXE" "$@" >"$E2E_WORK/wine.log" 2>&1 &
    E2E_APP_PID=$!
}

# Starts tagclean.exe in the background with `command_line` as its whole
# command line, program name included, exactly as given (StartRaw.cpp). The
# starter ends with the program and answers its exit code.
e2e_start_raw() {
    local starter
    starter="$(dirname "$E2E_TEXTS")/tagclean_start_raw.exe"
    wine "$starter" "$(e2e_windows_path "$E2E_EXE")" "$1" >"$E2E_WORK/wine.log" 2>&1 &
    E2E_APP_PID=$!
}

# Every visible top-level window and its children (see WindowTexts.cpp).
e2e_texts() { wine "$E2E_TEXTS" 2>/dev/null | tr -d '\r'; }

# Polls `condition` (a command) every 0.2 s for up to `seconds`.
e2e_wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -le $deadline ]; do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

e2e_has_text() { e2e_texts | grep -qF -- "$1"; }

# Waits until some window shows `text` (a fixed string) or fails the test.
e2e_expect_text() {
    local text=$1 seconds=${2:-20}
    e2e_wait_until "$seconds" e2e_has_text "$text" || e2e_fail "no window shows: $text"
}

# The X window of the main window: found by its size, since message boxes
# bear the same caption.
e2e_main_window() {
    local window
    for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        if xdotool getwindowgeometry "$window" 2>/dev/null | grep -q "Geometry: $E2E_MAIN_GEOMETRY"; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

# The X window of a visible window named exactly `name` that is not the main window.
e2e_window_named() {
    local name=$1 main window
    main=$(e2e_main_window)
    for window in $(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null); do
        [ "$window" != "$main" ] && echo "$window" && return 0
    done
    return 1
}

# Sets E2E_MAIN from the same search that found the window: a second search
# may miss it for a moment (a busy program's X window can lose its name).
e2e_find_main() { E2E_MAIN=$(e2e_main_window) && [ -n "$E2E_MAIN" ]; }

e2e_wait_main_window() {
    e2e_wait_until "${1:-20}" e2e_find_main || e2e_fail "the main window did not appear"
}

# Waits for the window named `name` (a message box or the file dialog).
e2e_wait_window() {
    local name=$1 seconds=${2:-20}
    e2e_wait_until "$seconds" e2e_window_named "$name" >/dev/null || e2e_fail "no window named $name"
    e2e_window_named "$name"
}

e2e_gone() { ! e2e_window_named "$1" >/dev/null; }

e2e_wait_gone() {
    e2e_wait_until "${2:-10}" e2e_gone "$1" || e2e_fail "window $1 did not close"
}

# Presses keys in the window `window` (they go to the window under the pointer).
e2e_keys() {
    local window=$1
    shift
    xdotool mousemove --window "$window" 20 10 && xdotool windowfocus --sync "$window" &&
        xdotool key --delay 50 "$@"
}

# Clicks the main window at client coordinates `x` `y` (96 DPI pixels).
e2e_click() {
    xdotool mousemove --window "$E2E_MAIN" $(($1 + E2E_FRAME)) $(($2 + E2E_FRAME)) click 1
}

# Types text into the focused box of the main window.
e2e_type() { xdotool type --delay 30 "$1"; }

# A screenshot of the whole screen, and of the window `window` when given.
e2e_shot() {
    local name=$1 window=${2:-}
    local file="$E2E_ARTEFACTS/$E2E_CASE-$name.png"
    if [ -n "$window" ]; then
        import -window "$window" "$file" 2>/dev/null || import -window root "$file"
    else
        import -window root "$file"
    fi
    echo "$file"
}

# The text of the main window's `n`th child (from 1) of window class `class`:
# Edit 1, 2, 3 are txtTag1, txtTag2, txtFile.
e2e_main_child() {
    local class=$1 n=$2
    e2e_texts | awk -F'\t' -v class="$class" -v n="$n" '
        $1 == "W" { inMain = ($2 == "TagCleaner.fIcon"); count = 0 }
        $1 == "C" && inMain && $2 == class && ++count == n { print $3 }'
}

e2e_main_child_is() { [ "$(e2e_main_child "$1" "$2")" = "$3" ]; }

# The client rectangle "left top right bottom" of the main window's `n`th
# child of class `class`.
e2e_main_child_rect() {
    local class=$1 n=$2
    e2e_texts | awk -F'\t' -v class="$class" -v n="$n" '
        $1 == "W" { inMain = ($2 == "TagCleaner.fIcon"); count = 0 }
        $1 == "C" && inMain && $2 == class && ++count == n { print $4 }'
}

# "iconic" when the main window is minimised, else "shown".
e2e_main_state() {
    e2e_texts | awk -F'\t' '$1 == "W" && $2 == "TagCleaner.fIcon" { print $4; exit }'
}

# The main window's own text, read even while the program is busy.
e2e_main_text() {
    e2e_texts | awk -F'\t' '$1 == "W" && $2 == "TagCleaner.fIcon" { print $3; exit }'
}

# Start-up's refusal: a message box showing `text` and no main window; OK
# ends the program with exit code 1.
e2e_expect_ending_message() {
    local text=$1 box
    e2e_expect_text "$text"
    box=$(e2e_wait_window "Tag Cleaner")
    e2e_shot message "$box" >/dev/null
    e2e_main_window >/dev/null && e2e_fail "a main window was shown"
    e2e_keys "$box" Return
    e2e_wait_exit 10
    [ "$E2E_EXIT_CODE" -eq 1 ] || e2e_fail "exit code $E2E_EXIT_CODE"
}

# Waits for the program to end by itself; fails after `seconds`.
e2e_wait_exit() {
    local seconds=${1:-10}
    e2e_wait_until "$seconds" e2e_exited || e2e_fail "the program did not end"
    wait "$E2E_APP_PID"
    E2E_EXIT_CODE=$?
    E2E_APP_PID=""
}

e2e_exited() { ! kill -0 "$E2E_APP_PID" 2>/dev/null; }

# A small page with an image path and an anchor.
e2e_page() {
    printf '<html>\r\n<img src="c:/pics/a.gif"> <a href="x/y.htm">link</a>\r\n</html>\r\n' >"$1"
}

# Client-area centres of the controls at 96 DPI.
E2E_FLAT1="22 35"
E2E_REMOVE="152 62"
E2E_OPEN="339 47"
E2E_EXIT="394 47"

E2E_DIALOG="Choose the HTML File to edit"

# Picks `path` in the open-file dialog: replaces the seeded name, then Return.
e2e_choose_file() {
    local path=$1 dialog
    dialog=$(e2e_wait_window "$E2E_DIALOG")
    e2e_shot dialog "$dialog" >/dev/null
    e2e_keys "$dialog" End shift+Home
    xdotool type --delay 20 "$(e2e_windows_path "$path")"
    xdotool key Return
    e2e_wait_gone "$E2E_DIALOG"
}

# Unlocks txtTag1 with flat1 and types `text` over "<IMG", then leaves the box with Tab.
e2e_type_tag1() {
    e2e_click $E2E_FLAT1
    xdotool key --delay 30 BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 30 "$1"
    xdotool key Tab
}

e2e_lower() { tr 'A-Z' 'a-z'; }

# Checks a screenshot of the idle main window against its layout at 96 DPI:
# the outer size, then client points with the colour expected there.
e2e_check_layout() {
    local shot=$1 x y colour what actual
    actual=$(identify -format %wx%h "$shot")
    [ "$actual" = "$E2E_MAIN_GEOMETRY" ] || e2e_fail "window size $actual"
    while read -r x y colour what; do
        actual=$(convert "$shot" -format "%[pixel:p{$((x + E2E_FRAME)),$((y + E2E_FRAME))}]" info:)
        [ "$actual" = "$colour" ] || e2e_fail "$what: $actual at $x,$y"
    done <<'POINTS'
1 10 srgb(0,192,192) background left of the note strip
2 10 srgb(0,0,192) note strip from 30 twips
300 17 srgb(0,0,192) note strip, last row
300 18 srgb(0,192,192) background below the note strip
5 26 srgb(0,192,192) background left of flat1
120 35 srgb(192,192,192) txtTag1, locked
120 59 srgb(192,192,192) txtTag2, locked
250 45 srgb(0,192,192) background between the boxes and the buttons
29 80 srgb(0,192,192) background left of txtFile
30 80 srgb(192,192,192) txtFile from 450 twips
POINTS
}
