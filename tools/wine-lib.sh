# Sourced by wine-session and wine-run: the private Wine environment of one build tree.

tavu_die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# tavu_wine_env <build-dir>: exports everything a wine64 run of this build tree needs.
tavu_wine_env() {
    local build
    build=$(cd "$1" 2>/dev/null && pwd) || tavu_die "no build folder $1"
    TAVU_WINE_DIR=$build/wine
    TAVU_SESSION_DIR=$TAVU_WINE_DIR/session

    # Debian's wine64 keeps its loader and server in Wine's own library folder, not on PATH.
    local loader=/usr/lib/wine/wine64 server=/usr/lib/wine/wineserver64
    if [ ! -x "$loader" ] || [ ! -x "$server" ]; then
        loader=$(dpkg -L wine64 2>/dev/null | grep -E '/wine64$' | head -n 1)
        server=$(dpkg -L wine64 2>/dev/null | grep -E '/wineserver(64)?$' | head -n 1)
        [ -x "$loader" ] && [ -x "$server" ] || tavu_die "wine64 is not installed (apt-get install wine64)"
    fi

    export WINELOADER=$loader WINESERVER=$server
    export WINEPREFIX=$TAVU_WINE_DIR/prefix WINEARCH=win64
    export WINEDEBUG=${TAVU_WINEDEBUG:--all}
    # No Mono or Gecko installer dialog waiting for a click, no desktop menus written.
    export WINEDLLOVERRIDES="mscoree,mshtml=d;winemenubuilder.exe=d"
    # Wine and fontconfig write into HOME and the XDG folders: keep them inside the build tree.
    export HOME=$TAVU_WINE_DIR/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
    export XDG_RUNTIME_DIR=$TAVU_WINE_DIR/run
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TAVU_SESSION_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# True when this build tree's session supervisor is up and its wineserver ready.
tavu_session_alive() {
    local pid
    [ -f "$TAVU_SESSION_DIR/ready" ] && pid=$(cat "$TAVU_SESSION_DIR/supervisor.pid" 2>/dev/null) &&
        tavu_pid_is "$pid" 'wine-session supervise'
}

# tavu_pid_is <pid> <pattern>: process <pid> runs and its command line matches <pattern>, so an id
# left in a file by a process long gone does not name another.
tavu_pid_is() {
    tavu_pid_running "$1" && tr '\0' ' ' 2>/dev/null <"/proc/$1/cmdline" | grep -q "$2"
}

# True while process $1 runs (a zombie no longer does: its parent may be slow to reap it).
tavu_pid_running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# Wine's 32-bit loader, which wine64 hands 32-bit programs to (package wine32:i386).
TAVU_WINE32_LOADER=/usr/lib/wine/wine

# Prints why this machine cannot run 32-bit Windows programs under Wine, or nothing when it can. With
# a build tree's environment (tavu_wine_env) and its session running, what the session found when it
# started, which checked the same and tried a 32-bit program.
tavu_wine32_problem() {
    if [ -n "${TAVU_SESSION_DIR:-}" ] && tavu_session_alive && [ -f "$TAVU_SESSION_DIR/wine32" ]; then
        cat "$TAVU_SESSION_DIR/wine32"
    elif [ ! -x "$TAVU_WINE32_LOADER" ]; then
        echo "32-bit Wine is not installed (tools/install-deps --x86 installs wine32:i386)"
    elif ! timeout 60 "$TAVU_WINE32_LOADER" --version >/dev/null 2>&1; then
        echo "this kernel runs no 32-bit program and no qemu-i386 binfmt_misc entry is registered" \
            "(tools/install-deps --x86 registers one, as root)"
    fi
}
