#!/usr/bin/env bash
# Runs every benchmark program of bench/ (built by scripts/build.sh into build/bin/bench_*), one
# after the other, and says which missed its target. Data folders the programs generate (the
# million-record files among them) are kept in build/bench-cache/ and reused by later runs.
# Not part of CI: the figures depend on the machine and on what else it is doing.
#   scripts/bench.sh            every benchmark
#   scripts/bench.sh NAME...    only these (data_paging, browse_paging, ...)
set -uo pipefail
cd "$(dirname "$0")/.."
cache=build/bench-cache
mkdir -p "$cache"
# The report benchmarks start Qt, which wants a runtime folder of the user's own.
. scripts/runtime-folder.sh
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
private_runtime_folder "$run"
if [ $# -gt 0 ]; then
  programs=()
  for name in "$@"; do programs+=("build/bin/bench_$name"); done
else
  programs=(build/bin/bench_*)
fi
missed=()
for program in "${programs[@]}"; do
  name=$(basename "$program")
  name=${name#bench_}
  if [ ! -x "$program" ]; then
    echo "== $name: not built (scripts/build.sh)"
    missed+=("$name")
    continue
  fi
  echo "== $name"
  mkdir -p "$cache/$name"
  # Each runs with its defaults in a folder of its own, where it keeps the data it generates.
  if ! (cd "$cache/$name" && "$OLDPWD/$program"); then
    missed+=("$name")
  fi
done
echo
if [ ${#missed[@]} -eq 0 ]; then
  echo "every benchmark met its target"
  exit 0
fi
echo "missed or failed: ${missed[*]}"
exit 1
