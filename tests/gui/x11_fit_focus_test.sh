#!/usr/bin/env bash
# The real program on a 1024x768 virtual screen with openbox as window manager, at an 18 point
# desktop font set through qt6ct: the roster, the first generation window and the character
# window (and two questions) lie wholly on the screen with their frames, closing a window or a
# question gives the focus back to the window under it, and Enter on the Delete question keeps
# the character.
#
# usage: x11_fit_focus_test.sh <varnholt> <database> <character file>
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xwininfo, xprop or qt6ct's theme plugin is
# missing. With SHOT=file.png set, a failure that stops the run leaves a screenshot there.
set -uo pipefail
program=$1 database=$2 fixture=$3
width=1024 height=768
name="Wenna Fitwell"

skip() { echo "SKIPPED: $*"; exit 77; }
for tool in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps installs it)"
done
qt_plugins=$(find /usr/lib -path '*qt6/plugins/platformthemes/libqt6ct.so' -print -quit 2>/dev/null)
[ -n "$qt_plugins" ] || skip "qt6ct is not installed (scripts/install-deps installs it)"

scratch=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT
# Stopped from outside (ctest's timeout, Ctrl+C), it still ends what it started.
trap 'exit 1' TERM INT HUP

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
die() { echo "FAIL: $*"; [ -z "${SHOT:-}" ] || import -window root "$SHOT"; exit 1; }

# The program finds nothing of the user's: its own home, settings, data and a copy of the database.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data \
  XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME/qt6ct" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$database" "$scratch/tarvos.mdb"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<'EOF'
[Appearance]
style=Fusion
standard_dialogs=default

[Fonts]
general="Liberation Sans,18,-1,5,50,0,0,0,0,0"
fixed="Liberation Mono,18,-1,5,50,0,0,0,0,0"
EOF
# Leak reports of an AddressSanitizer build are about Qt's and the X libraries' process-wide state.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

QT_QPA_PLATFORM=offscreen "$program" --database "$scratch/tarvos.mdb" --import "$fixture" >/dev/null ||
  die "the fixture could not be imported"

# waitFor <seconds> <command...>: runs the command every tenth of a second until it succeeds.
waitFor() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# A display of our own: Xvfb picks a free number and writes it to the descriptor given.
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
waitFor 20 test -s "$scratch/display" || die "Xvfb did not start: $(cat "$scratch/xvfb.log")"
DISPLAY=":$(head -n 1 "$scratch/display")"
export DISPLAY
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
wmRunning() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
waitFor 20 wmRunning || die "openbox did not start: $(cat "$scratch/openbox.log")"

QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=qt6ct "$program" --database "$scratch/tarvos.mdb" >"$scratch/varnholt.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

# The visible top-level window of the program with exactly this caption.
windowNamed() { xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" 2>/dev/null | head -n 1; }
shown() { [ -n "$(windowNamed "$1")" ]; }
gone() { ! shown "$1"; }
# The window manager calls it the active window, and it has the X input focus, so keys go to it.
activeIs() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
activeName() { xdotool getactivewindow getwindowname 2>/dev/null; }
# awaitActive <caption>: the window with that caption is shown and has the focus; its id is left
# in $found.
awaitActive() {
  waitFor 30 shown "$1" || die "no window \"$1\" appeared (the active one is \"$(activeName)\")"
  found=$(windowNamed "$1")
  [ -n "$found" ] || die "\"$1\" closed as it appeared"
  waitFor 10 activeIs "$found" ||
    { fail "\"$1\" is shown but \"$(activeName)\" has the focus"; xdotool windowactivate --sync "$found"; }
}
# geometry <window id>: its place, size and frame extents on one line.
geometry() {
  [ -n "$1" ] || return 1
  timeout 5 xwininfo -id "$1" | awk -F: '/Absolute upper-left [XY]|^ *Width|^ *Height/ {printf "%d ", $2}'
  timeout 5 xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ' | tr , ' '
}
# Settled: framed, and the same in two looks a fifth of a second apart.
settled() {
  local before
  before=$(geometry "$1")
  sleep 0.2
  [ "$(wc -w <<<"$before")" -eq 8 ] && [ "$before" = "$(geometry "$1")" ]
}
# fits <window id> <caption>: the window and its frame lie wholly on the screen.
fits() {
  local x y w h left right top bottom
  waitFor 10 settled "$1" || fail "\"$2\" got no frame or kept moving: $(geometry "$1")"
  read -r x y w h left right top bottom <<<"$(geometry "$1")"
  echo "\"$2\": ${w}x${h} at ($x,$y), frame $left,$right,$top,$bottom"
  if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] ||
    [ $((x + w + right)) -gt $width ] || [ $((y + h + bottom)) -gt $height ]; then
    fail "\"$2\" (${w}x${h} at $x,$y with its frame) does not lie wholly on the ${width}x${height} screen"
  fi
}
# focusReturns <caption> <id> <name>: once the window with the caption is gone, the window under
# it has the focus.
focusReturns() {
  waitFor 30 gone "$1" || die "\"$1\" did not close"
  waitFor 10 activeIs "$2" || fail "after \"$1\" closed, \"$(activeName)\" has the focus, not $3"
}

# The splash window has no caption of its own; Enter on it opens the roster. On a loaded machine
# the first key can reach the program before it takes keys, so Enter is pressed again while the
# splash stays.
splash=""
splashShown() {
  splash=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1)
  activeIs "$splash"
}
waitFor 30 splashShown || die "the program showed no window: $(cat "$scratch/varnholt.log")"
for attempt in 1 2 3; do
  xdotool key Return
  waitFor 5 shown "Varnholt - tarvos.mdb" && break
  activeIs "$splash" || break
  echo "the splash is still shown after Enter (attempt $attempt)"
done
awaitActive "Varnholt - tarvos.mdb"
roster=$found
fits "$roster" "roster"

# Enter on the Delete question answers No: the character stays, and the roster has the focus.
xdotool key alt+d
awaitActive "Delete Confirmation"
fits "$found" "Delete question"
xdotool key Return
focusReturns "Delete Confirmation" "$roster" "the roster"

xdotool key alt+g
awaitActive "Character Generation - Race/Culture and Profession"
general=$found
fits "$general" "first generation window"
# Esc asks whether to leave; Enter answers No and the generation window has the focus again.
xdotool key Escape
awaitActive "Varnholt"
fits "$found" "question whether to leave"
xdotool key Return
focusReturns "Varnholt" "$general" "the generation window"
xdotool key Escape
awaitActive "Varnholt"
xdotool key alt+y
focusReturns "Character Generation - Race/Culture and Profession" "$roster" "the roster"

xdotool key alt+v
awaitActive "$name"
fits "$found" "character window"
xdotool key Escape
focusReturns "$name" "$roster" "the roster"

xdotool key alt+x
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
waitFor 30 ended || die "Exit did not end the program"
wait "$program_pid" || fail "the program ended with status $?"
QT_QPA_PLATFORM=offscreen "$program" --database "$scratch/tarvos.mdb" --list | grep -q "^$name " ||
  fail "the character is gone after Enter on the Delete question"

[ $failures -eq 0 ] || { echo "$failures checks failed; the program said:"; cat "$scratch/varnholt.log"; exit 1; }
echo "PASS"
