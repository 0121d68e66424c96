# Shared steps of the About window's cases; source it after e2e.sh, once
# e2e_init has run.

# The About window's client area at 96 DPI: 6555 x 3180 twips.
ABOUT_CLIENT_WIDTH=437
ABOUT_CLIENT_HEIGHT=212
# Client rectangles "left top width height" of its controls at 96 DPI.
ABOUT_OK="182 173 73 23"
ABOUT_PICTURE="30 39 32 32"
ABOUT_ARTWORK="$(dirname "$E2E_ARTEFACTS")/resources/artwork"

# Right-clicks the main window at client `x` `y` and waits for the About
# window: sets ABOUT (its X window) and ABOUT_LEFT, ABOUT_TOP (where its
# client area starts in that X window).
about_open() {
    xdotool mousemove --window "$E2E_MAIN" $(($1 + E2E_FRAME)) $(($2 + E2E_FRAME)) click 3
    ABOUT=$(e2e_wait_window About)
    local geometry width height
    geometry=$(xdotool getwindowgeometry "$ABOUT" | awk '/Geometry/ { print $2 }')
    width=${geometry%x*}
    height=${geometry#*x}
    ABOUT_LEFT=$(((width - ABOUT_CLIENT_WIDTH) / 2))
    ABOUT_TOP=$((height - ABOUT_CLIENT_HEIGHT - ABOUT_LEFT))
    ABOUT_WIDTH=$width
}

# Moves the pointer to the About window's client point `x` `y`.
about_point() {
    xdotool mousemove --window "$ABOUT" $(($1 + ABOUT_LEFT)) $(($2 + ABOUT_TOP))
}

# The text of the About window's `n`th control in its stacking order: 1 btnOK,
# 2 lblmailto, 3 lblweb, 4 lblAbout, 5 imgIcon, 6 Frame1.
about_child() {
    e2e_texts | awk -F'\t' -v n="$1" '
        $1 == "W" { inAbout = ($2 == "TagCleaner.fabout"); count = 0 }
        $1 == "C" && inAbout && ++count == n { print $3 }'
}

# A screenshot of the About window; prints its file name.
about_shot() { e2e_shot "$1" "$ABOUT"; }

# Cuts the client rectangle "left top width height" out of screenshot `shot`
# into `out`.
about_crop() {
    local shot=$1 rect=$2 out=$3 left top width height
    read -r left top width height <<<"$rect"
    convert "$shot" -crop "${width}x${height}+$((left + ABOUT_LEFT))+$((top + ABOUT_TOP))" \
        +repage "$out"
}

# The control's client rectangle "left top width height", as WindowTexts reads it.
about_rect() {
    e2e_texts | awk -F'\t' -v n="$1" '
        $1 == "W" { inAbout = ($2 == "TagCleaner.fabout"); count = 0 }
        $1 == "C" && inAbout && ++count == n { split($4, r, " "); print r[1], r[2], r[3] - r[1], r[4] - r[2] }'
}
