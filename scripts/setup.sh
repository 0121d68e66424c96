# Shared set-up of the project's scripts; source it, do not run it.
# Installs what is missing from Debian's packages and prepares Wine.

TAGCLEAN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# fonts-liberation: Wine has no Arial of its own and draws "Arial" with
# Liberation Sans, whose letters are as wide; the About window's blank runs
# are sized for them. dpkg-dev and file: CPack's Debian package asks
# dpkg-shlibdeps for its library dependencies, and file which files to ask
# about. man-db and groff-base render the man page, unzip unpacks the ZIP.
# time: GNU time measures a child's peak memory from a process of its own.
# nsis: makensis makes the Windows setup program.
TAGCLEAN_PACKAGES=(git cmake g++ clang clang-format libclang-rt-14-dev googletest g++-mingw-w64-x86-64
                   wine wine64 fonts-wine fonts-liberation xvfb xdotool imagemagick x11-utils
                   perl python3 patch dpkg-dev file man-db groff-base unzip time nsis)

tagclean_install_packages() {
    local missing=()
    for package in "${TAGCLEAN_PACKAGES[@]}"; do
        dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# A Wine prefix of the project's own (or the one in the folder given, made
# there if new), with a persistent server so that each Wine start is quick.
# Call tagclean_stop_wine when done.
tagclean_start_wine() {
    export WINEPREFIX="${1:-$TAGCLEAN_ROOT/build/wineprefix}"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export WINEARCH=win64
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Creating the Wine prefix (once)..."
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w
        # No window manager here: without this every window close waits for one.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        wineserver -w
    fi
    # A server that still runs for this prefix (an earlier run's) serves as
    # well; -p then fails, and any other failure leaves Wine to start its own.
    wineserver -p 2>/dev/null || true
    # The first program of a fresh server starts Wine's own services, which
    # would keep the output pipe of whatever started it (ctest) open: start
    # them here, detached from any pipe that matters.
    wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

tagclean_stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

# A virtual X display for the window tests; sets DISPLAY and TAGCLEAN_XVFB_PID.
tagclean_start_xvfb() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    TAGCLEAN_XVFB_PID=$!
    local number
    read -r number <"$fifo"
    rm -f "$fifo"
    export DISPLAY=":$number"
}

tagclean_stop_xvfb() {
    [ -n "${TAGCLEAN_XVFB_PID:-}" ] && kill "$TAGCLEAN_XVFB_PID" 2>/dev/null
    TAGCLEAN_XVFB_PID=""
}
