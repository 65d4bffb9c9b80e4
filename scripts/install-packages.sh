#!/usr/bin/env bash
# Installs the Debian packages the suite needs, and only those that are missing.
#   scripts/install-packages.sh suite   what building and running the suite needs
#   scripts/install-packages.sh         that and what its tests need
# When every package is installed already, neither apt-get nor sudo is run.
set -euo pipefail

suite_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libsqlite3-dev libcurl4-openssl-dev libzip-dev libhpdf-dev libsodium-dev
  fonts-liberation2 fonts-dejavu-core
  xdg-utils ca-certificates
)
test_packages=(
  libgtest-dev libgmock-dev googletest
  xvfb xauth openbox x11-utils poppler-utils
  python3 python3-aiosmtpd openssl
)

case "${1:-all}" in
  suite) wanted=("${suite_packages[@]}") ;;
  all) wanted=("${suite_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [suite|all]" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-packages: not a Debian system; make sure these are installed: ${wanted[*]}" >&2
  exit 0
fi

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-packages: installing ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-packages: these packages are missing and sudo is not available;" >&2
    echo "as root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update
"${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
