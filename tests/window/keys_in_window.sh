#!/usr/bin/env bash
# The game in a real window on a virtual X display, played with key presses the X server itself
# sends (XTest, through xdotool), as a keyboard would: Enter starts the apartment, D walks to the
# table, E takes the photo, Q and E look at it, Enter closes the view, D walks on to the keypad,
# E opens it, the number keys (one on the number pad) enter the code and Enter confirms it, and
# E at the open door goes through. The
# game's log must show the photo taken and the door opened, and its preference file the
# stairwell reached.
# Usage: keys_in_window.sh STAIRWELL_BINARY SOURCE_DIR
set -euo pipefail
binary=$(realpath "$1")
cd "$2"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 720x1280x24' "$0" "$binary" "$PWD"
fi
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work
"$binary" play --stage 1 --window 540x960 --verbose >"$work/out.txt" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Stairwell$' | head -1)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 1.5
press() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; sleep 0.3; }
press Return           # the first start's notice: its button takes Enter
press Return           # the tutorial's start button has the focus
hold d 0.7             # to the table
press e                # take the photo
press q e              # select it and look at it
press Return           # close the view
hold d 2.8             # past the note and the draught to the keypad
press e                # the keypad opens
press 4 1 KP_7 2 Return
sleep 1                # the door swings open
hold d 0.4             # a step towards it, off the keypad
press e                # through the door
sleep 3
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
fail() { echo "keys_in_window: $*" >&2; cat "$work/out.txt" >&2; exit 1; }
grep -q '아이템주움' "$work/out.txt" || fail "the photo was not taken"
grep -q '열림' "$work/out.txt" || fail "the keypad did not open the door"
prefs="$work/stairwell/preferences.json"
[ -f "$prefs" ] || fail "no preference file"
grep -q '"Stage": *4' "$prefs" || fail "the stairwell was not reached: $(cat "$prefs")"
echo "keys_in_window: the photo taken and the stairwell reached by keys"
