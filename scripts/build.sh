#!/usr/bin/env bash
# Configures and builds in build/.
#   scripts/build.sh         the suite, its libraries, the tests and the benchmarks
#   scripts/build.sh suite   only the suite and the libraries it loads
# CMAKE_BUILD_PARALLEL_LEVEL sets how many compilers run at once (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-all}" in
  suite) extra=(-DKOV_BUILD_TESTS=OFF -DKOV_BUILD_BENCH=OFF) target=(--target suite) ;;
  all) extra=(-DKOV_BUILD_TESTS=ON -DKOV_BUILD_BENCH=ON) target=() ;;
  *) echo "usage: $0 [suite|all]" >&2; exit 2 ;;
esac
if command -v ccache >/dev/null 2>&1; then
  extra+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --build build "${target[@]}"
