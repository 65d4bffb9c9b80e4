#!/usr/bin/env bash
# Installs what the suite and its tests need, builds everything, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --timeout 300
# Each test program once more as one process: what one test leaves behind must not fail the next.
scripts/test-whole.sh
