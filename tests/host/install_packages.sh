#!/bin/sh
# scripts/install-packages.sh against stand-ins for dpkg-query, apt-get, sudo and id: nothing is
# run when every package is installed; otherwise apt-get gets the missing ones only, through
# sudo for a user who is not root; the suite's set leaves the test tools out.
script="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work/bin"
cd "$work" || exit 1
log="$work/calls.log"
cat >bin/dpkg-query <<'STUB'
#!/bin/sh
# The last argument is the package; those listed in $MISSING are not installed.
for p; do :; done
case " $MISSING " in *" $p "*) exit 1 ;; esac
printf 'install ok installed'
STUB
printf '#!/bin/sh\necho "apt-get $*" >>"%s"\n' "$log" >bin/apt-get
printf '#!/bin/sh\necho "sudo" >>"%s"\nexec "$@"\n' "$log" >bin/sudo
printf '#!/bin/sh\necho "${AS_USER:-0}"\n' >bin/id
chmod +x bin/*
failed=0

# check WHAT EXPECTED-LOG -- ENV...: runs the script and compares the calls it made.
check() {
    what="$1" expected="$2"
    shift 3
    : >"$log"
    env PATH="$work/bin:$PATH" "$@" >/dev/null 2>&1 || { echo "FAIL: $what: the script failed"; failed=1; }
    got=$(cat "$log")
    [ "$got" = "$expected" ] || { printf 'FAIL: %s\n--- expected\n%s\n--- got\n%s\n' "$what" "$expected" "$got"; failed=1; }
}

check "all installed" "" -- MISSING="" bash "$script"
check "all installed, not root" "" -- MISSING="" AS_USER=1000 bash "$script"
check "one missing" "apt-get update
apt-get install -y --no-install-recommends libhpdf-dev" -- MISSING="libhpdf-dev" bash "$script"
check "missing, not root" "sudo
apt-get update
sudo
apt-get install -y --no-install-recommends xvfb" -- MISSING="xvfb" AS_USER=1000 bash "$script"
check "the suite's set leaves the test tools out" "" -- MISSING="xvfb libgtest-dev" bash "$script" suite
exit $failed
