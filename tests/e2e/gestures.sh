#!/usr/bin/env bash
# The window has no title bar: a left drag on its background moves it,
# Ctrl with a left click minimises it, and so does ucMin. Other presses do
# nothing (the right button's About window: about.sh).
source "$(dirname "$0")/e2e.sh"
e2e_init gestures "$@"

position() { xdotool getwindowgeometry "$E2E_MAIN" | awk '/Position/ { print $2 }'; }
is_iconic() { [ "$(e2e_main_state)" = "iconic" ]; }
restart() {
    kill "$E2E_APP_PID" && wait "$E2E_APP_PID" 2>/dev/null
    e2e_start
    e2e_wait_main_window
}

e2e_start
e2e_wait_main_window
start=$(position)
xdotool mousemove --window "$E2E_MAIN" 253 48 click 2
xdotool mousemove --window "$E2E_MAIN" 253 48 keydown shift click 1 keyup shift
xdotool mousemove --window "$E2E_MAIN" 253 48 keydown alt click 1 keyup alt
xdotool mousemove --window "$E2E_MAIN" 253 48 keydown ctrl click 3 keyup ctrl
sleep 0.5
[ "$(position)" = "$start" ] || e2e_fail "a press without a gesture moved the window"
[ "$(e2e_main_state)" = "shown" ] || e2e_fail "a press without a gesture minimised the window"
e2e_gone About || e2e_fail "a press without a gesture opened the About window"

# The drag: press on the background, move, release.
# The move loop starts when the window handles the press: move only after it.
xdotool mousemove --window "$E2E_MAIN" 253 48 mousedown 1
sleep 0.5
for step in 1 2 3 4; do
    xdotool mousemove_relative 10 8
    sleep 0.1
done
xdotool mouseup 1
moved() { [ "$(position)" != "$start" ]; }
e2e_wait_until 5 moved || e2e_fail "the drag did not move the window from $start"
echo "dragged from $start to $(position)"

xdotool mousemove --window "$E2E_MAIN" 253 48 keydown ctrl click 1 keyup ctrl
e2e_wait_until 5 is_iconic || e2e_fail "Ctrl with a left click did not minimise"

restart
e2e_click 412 10
e2e_wait_until 5 is_iconic || e2e_fail "ucMin did not minimise"
echo "passed"
