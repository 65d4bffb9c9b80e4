#!/usr/bin/env bash
# Installs every Debian package the suite needs to build, run and test.
set -euo pipefail
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libgtest-dev libgmock-dev googletest libbenchmark-dev \
  qt6-base-dev libgl-dev \
  libsqlite3-dev libcurl4-openssl-dev libzip-dev libhpdf-dev \
  fonts-liberation2 fonts-dejavu-core \
  xdg-utils xvfb xauth poppler-utils \
  python3 python3-aiosmtpd openssl ca-certificates
