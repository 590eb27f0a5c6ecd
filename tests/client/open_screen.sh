#!/usr/bin/env bash
# A screen on demand against the local test server: --list-screens names the
# window, --list-screens --missing names what the code asks for that nothing
# registers, with the places that ask, --open shows it over the main scene once the demo account's data is
# in, and the picture, taken on the system clock after it was shown, is
# written.
#   open_screen.sh BUILDDIR RUN_DEMO
set -euo pipefail
build="$1"
run_demo="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export VARO_HOME="$work/home"

# Read whole before it is searched: grep -q leaves at the first match, and a
# client still writing would then die of the closed pipe.
screens="$("$build/client" --list-screens)"
grep -qx "SimpleTipWindow window" <<<"$screens" || {
  echo "open_screen: --list-screens does not name SimpleTipWindow" >&2
  exit 1
}
# Each name asked for that nothing registers, with the places that ask; none
# that is registered.
missing="$("$build/client" --list-screens --missing)"
while IFS= read -r line; do
  [ -z "$line" ] && continue
  [[ "$line" =~ ^[A-Za-z_]+\ asked\ by\ src/app/[^\ ]+\.(cpp|h):[0-9]+ ]] || {
    echo "open_screen: --list-screens --missing prints \"$line\"" >&2
    exit 1
  }
  grep -qx "${line%% *} .*" <<<"$screens" && {
    echo "open_screen: --list-screens --missing names the registered ${line%% *}" >&2
    exit 1
  }
done <<<"$missing"
"$run_demo" "$build" "$build/res" --headless --log "$work/client.log" \
  --open SimpleTipWindow --args '{"title": "Mail", "content": "You have mail"}' \
  --screenshot "$work/tip.png" --at 0.5
for line in 'client: game data ready' 'client: opening window "SimpleTipWindow"' 'render: screenshot 640x960 written'; do
  grep -q "$line" "$work/client.log" || {
    echo "open_screen: the log lacks \"$line\"" >&2
    tail -20 "$work/client.log" >&2
    exit 1
  }
done
[ -s "$work/tip.png" ] || { echo "open_screen: no picture" >&2; exit 1; }
# An unknown name is refused before anything runs.
if "$build/client" --open NoSuchScreen 2>/dev/null; then
  echo "open_screen: an unknown screen was accepted" >&2
  exit 1
fi
