#!/bin/sh
# How the suite starts as a new user would meet it: no display, a --demo naming nothing, a
# settings file that is not there, and two suites started at once on one new demo folder.
suite="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failed=0

# expect CODE TEXT -- COMMAND...: the command ends with CODE and says TEXT.
expect() {
    code="$1" text="$2"
    shift 3
    out=$("$@" 2>&1)
    got=$?
    if [ "$got" -ne "$code" ]; then
        echo "FAIL: $* ended with $got, not $code"; echo "$out"; failed=1
    elif ! printf '%s' "$out" | grep -qF -- "$text"; then
        echo "FAIL: $* did not say: $text"; echo "$out"; failed=1
    fi
}

expect 2 "set DISPLAY" -- env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$suite" --smoke
expect 2 "set DISPLAY" -- env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$suite" --smoke
expect 2 'names no folder' -- env QT_QPA_PLATFORM=offscreen "$suite" --demo "" --smoke
# A demo folder that cannot be made is named as it was given.
: >plain
expect 2 "cannot make the folder plain/demo" -- env QT_QPA_PLATFORM=offscreen "$suite" --demo plain/demo --smoke
expect 2 "KOV_SUITE_SETTINGS names $work/missing.ini, which does not exist" -- \
    env QT_QPA_PLATFORM=offscreen KOV_SUITE_SETTINGS="$work/missing.ini" "$suite" --smoke

# Two first runs at once: one builds, the other waits for it; both open the company.
QT_QPA_PLATFORM=offscreen "$suite" --demo twice --smoke >first.log 2>&1 &
first=$!
QT_QPA_PLATFORM=offscreen "$suite" --demo twice --smoke >second.log 2>&1
second=$?
wait "$first"
first=$?
for run in first second; do
    eval code=\$$run
    if [ "$code" -ne 0 ] || ! grep -q "main window shown" $run.log; then
        echo "FAIL: the $run of two suites on one new demo folder ended with $code"; cat $run.log; failed=1
    fi
done
# What a killed suite left in the demo's temporary folder goes at the next start, though a
# --smoke run makes no temporary file; a folder with no owner record yet is being made: it stays.
sh -c 'exit 0' &
gone=$!
wait "$gone"
mkdir -m 700 -p "twice/tmp/kov-$(id -u)-killed" "twice/tmp/kov-$(id -u)-making"
echo "$gone 1" >"twice/tmp/kov-$(id -u)-killed/.owner"
: >"twice/tmp/kov-$(id -u)-killed/attachments.zip"
expect 0 "main window shown" -- env QT_QPA_PLATFORM=offscreen "$suite" --demo twice --smoke
if [ -e "twice/tmp/kov-$(id -u)-killed" ]; then
    echo "FAIL: the folder of a process that no longer runs was left at start"; failed=1
fi
if [ ! -d "twice/tmp/kov-$(id -u)-making" ]; then
    echo "FAIL: a folder without its owner record was removed"; failed=1
fi
exit $failed
