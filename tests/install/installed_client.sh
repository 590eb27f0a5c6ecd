#!/usr/bin/env bash
# The installed client runs from anywhere: cmake --install into a temporary
# prefix, then the installed client against the installed test server, from
# a folder outside both trees, headless until the start-of-play data is in.
# The client must have read its resources from the prefix, and everything it
# wrote for the player is owner-only, under the usual umask.
#   installed_client.sh CMAKE BUILDDIR RUN_DEMO
set -euo pipefail
cmake="$1"
build="$2"
run_demo="$3"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for f in bin/client bin/testserver share/varo/res/pb/LoginPB.pb share/varo/res/config share/varo/res/i18n \
  share/varo/res/main-scene-files.txt; do
  [ -e "$prefix/$f" ] || { echo "installed_client: $f was not installed" >&2; exit 1; }
done

cd /
umask 022
export VARO_HOME="$prefix/home"
"$run_demo" "$prefix/bin" "$prefix/share/varo/res" --headless --log "$prefix/client.log"
grep -q "client: resources in $prefix/share/varo/res" "$prefix/client.log" || {
  echo "installed_client: the client did not read the installed resources" >&2
  grep "resources" "$prefix/client.log" >&2 || true
  exit 1
}
open_to_others="$(find "$VARO_HOME" -perm /077 -printf '%m %p\n')"
if [ -n "$open_to_others" ]; then
  echo "installed_client: files of the player open to others:" >&2
  echo "$open_to_others" >&2
  exit 1
fi
[ -e "$VARO_HOME/settings.json" ] || { echo "installed_client: no settings were written" >&2; exit 1; }
