#!/usr/bin/env bash
# Runs every test program whole, each as one process with all its tests, in the environment ctest
# gives it (tests/CMakeLists.txt). ctest starts one process per test; this finds what one test
# leaves behind for the next. Extra arguments go to every program (--gtest_filter=...).
set -uo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen TZ=UTC LC_ALL=C.UTF-8
failed=()
for program in build/bin/test_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  if ! "$program" --gtest_brief=1 "$@"; then
    failed+=("$(basename "$program")")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed whole: ${failed[*]}" >&2
  exit 1
fi
echo "every test program passed whole"
