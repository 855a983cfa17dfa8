#!/usr/bin/env bash
# A game played in a real window under a virtual display, with input injected the way a player
# gives it (X events: clicks, an advert skipped, a held key, a press on an on-screen button),
# recorded with --record and replayed headless by `stairwell run`: the two traces must match
# line by line.
# Then a game killed outright: its recording must replay, and lose at most the last second.
# Usage: window_replay_test.sh STAIRWELL   (exit 77: no Xvfb or xdotool here)
set -euo pipefail
stairwell=$1
cd "$(dirname "$0")/../.."
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
  echo "skipped: needs Xvfb and xdotool"
  exit 77
}

work=$(mktemp -d)
# A display of our own: the server picks a free number and tells it (xvfb-run -a can pick the
# same number as another run starting at the same moment).
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "the virtual display did not start"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
export XDG_DATA_HOME=$work/data  # a player with no stored progress, and none of ours touched

# Seconds of play in a recording: the frame lengths times the frames.
recorded_seconds() {
  awk 'BEGIN { dt = 1 / 60 } $1 == "dt" { dt = $2 } $1 == "frames" { t += dt * $2 } END { printf "%.3f", t }' "$1"
}

play() {  # NAME: plays the apartment in a window of the reference size, in the background
  "$stairwell" play --stage 1 --window 720x1280 --renderer software \
    --record "$work/$1.rec" --trace "$work/$1.play" 2>"$work/$1.err" &
  game=$!
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$game" --name Stairwell 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window appeared"; cat "$work/$1.err"; exit 1; }
  # Until the game has played half a second (the recording says so within a second of play).
  for _ in $(seq 100); do
    awk -v t="$(recorded_seconds "$work/$1.rec")" 'BEGIN { exit !(t >= 0.5) }' && return
    sleep 0.1
  done
  echo "the game did not start"
  exit 1
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# A played game, ended by the window manager's way of closing (SIGTERM reaches SDL as a quit).
play clean
click 360 823                      # the tutorial's start button
sleep 0.3
click 53 63                        # the hint button: an advert first, skipped after a moment
sleep 1.5
xdotool mousemove --window "$window" 560 1160 mousedown 1
sleep 0.2
xdotool mouseup 1
sleep 0.3
xdotool keydown --window "$window" Right
sleep 1.5
xdotool keyup --window "$window" Right
xdotool mousemove --window "$window" 78 1183 mousedown 1   # the on-screen walk-left button, held
sleep 0.8
xdotool mouseup 1
click 663 63                       # the options button
sleep 0.5
xdotool key --window "$window" Escape
sleep 0.5
kill -TERM "$game"
wait "$game"

for expected in "^down$" "^keyboard Right down$" "^keyboard Escape down$" "^load 3$" "^ad simulate$" "^ad skip$"; do
  grep -q "$expected" "$work/clean.rec" || { echo "the recording lacks $expected"; exit 1; }
done
grep -q "active StageUI/Tutorial false" "$work/clean.play" || { echo "the click did not reach the game"; exit 1; }
grep -q "ad second skipped" "$work/clean.play" || { echo "the advert was not skipped"; exit 1; }
"$stairwell" run --scenes scenes "$work/clean.rec" >"$work/clean.replay"
if ! diff "$work/clean.play" "$work/clean.replay" >"$work/diff"; then
  echo "the replay's trace differs from the played game's:"
  head -40 "$work/diff"
  exit 1
fi
echo "replayed $(wc -l <"$work/clean.play") trace lines of $(recorded_seconds "$work/clean.rec") s alike"

# A game killed at once: what it wrote replays, and holds all but the last second.
play killed
started=$(date +%s.%N)
before=$(recorded_seconds "$work/killed.rec")
xdotool keydown --window "$window" Right
sleep 2.5
kill -KILL "$game"
ended=$(date +%s.%N)
wait "$game" 2>/dev/null || true
xdotool keyup Right
"$stairwell" run --scenes scenes "$work/killed.rec" >"$work/killed.replay" 2>"$work/killed.notice"
kept=$(recorded_seconds "$work/killed.rec")
# What the file gained while the clock ran on: the file lags the game by less than a second at
# both ends, so at full speed the shortfall is at most a second. Frames are clamped to 1/15 s,
# so a slow machine only shortens the recorded time: some slack for a busy one
# (tests/unit/recorder_test.cpp holds the recorder to the second exactly).
lost=$(awk -v a="$started" -v b="$ended" -v k="$kept" -v s="$before" 'BEGIN { printf "%.3f", (b - a) - (k - s) }')
echo "killed after $(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.3f", b - a }') s; the recording gained $(awk -v k="$kept" -v s="$before" 'BEGIN { printf "%.3f", k - s }') s meanwhile"
awk -v lost="$lost" 'BEGIN { exit !(lost <= 1.5) }' || { echo "the kill lost $lost s"; exit 1; }
