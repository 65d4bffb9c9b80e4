#!/bin/sh
# Runs the on-screen tests that need a window manager (WindowManagerOnScreen.*) on a virtual X
# screen with openbox managing its windows. Skips (77) only where openbox or xvfb-run is not
# installed (scripts/install-packages.sh installs both).
tests="$1"
for tool in xvfb-run openbox xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed (scripts/install-packages.sh installs it): window-manager tests skipped"
        exit 77
    fi
done
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    # The tests start once openbox manages the screen.
    i=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        i=$((i + 1))
        if [ $i -gt 100 ]; then echo "openbox did not start"; kill $wm; exit 1; fi
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb KOV_WINDOW_MANAGER=openbox "$0" --gtest_filter="WindowManagerOnScreen.*"
    code=$?
    kill $wm
    exit $code' "$tests"
