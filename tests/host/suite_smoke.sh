#!/bin/sh
# Starts the suite on a fresh demo folder under a virtual X screen and checks that it shows its
# main window and exits on request. Skips (77) where xvfb-run is not installed.
suite="$1"
work="$2"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: smoke test skipped"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"
unset QT_QPA_PLATFORM
out=$(xvfb-run -a "$suite" --demo "$work/demo" --smoke 2>&1)
code=$?
echo "$out"
[ "$code" -eq 0 ] || { echo "suite ended with $code"; exit 1; }
echo "$out" | grep -q "main window shown" || { echo "the main window was not reported shown"; exit 1; }
[ -f "$work/demo/suite.ini" ] || { echo "no suite.ini in the demo folder"; exit 1; }
exit 0
