#!/usr/bin/env bash
# Installs what the suite needs, builds the suite alone, and opens it on a demo company
# (in ~/kov-demo, or the folder given).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "demo: there is no display to show the suite on: set DISPLAY, or run it under xvfb-run" >&2
  echo "(xvfb-run -a scripts/demo.sh)" >&2
  exit 2
fi
scripts/install-packages.sh suite
scripts/build.sh suite
. scripts/runtime-folder.sh
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
private_runtime_folder "$run"
build/bin/suite --demo "${1:-$HOME/kov-demo}"
