#!/usr/bin/env bash
# Pictures of the suite's own windows for docs/screens/: the real program, on a demo company
# built fresh for the run, under a virtual X screen. Each procedure the menus offer gets its
# picture (see platform/host/ScreenTour.cpp for the list and the windows reached from them).
#   scripts/screens.sh [DIR]    pictures into DIR (default docs/screens)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screens}"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "screens: xvfb-run is missing: install the xvfb package (scripts/install-packages.sh does)" >&2
  exit 2
fi
# The suite alone; a build folder made for the tests keeps its tests.
if [ -f build/build.ninja ]; then
  cmake --build build --target suite
else
  scripts/build.sh suite
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. scripts/runtime-folder.sh
private_runtime_folder "$work"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/suite --demo "$work/demo" --screens "$out"
