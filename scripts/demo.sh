#!/usr/bin/env bash
# Installs what is needed, builds, and opens the suite on a demo company in ~/kov-demo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
scripts/build.sh
exec build/bin/suite --demo "${1:-$HOME/kov-demo}"
