#!/bin/sh
# Installs the Debian packages that building and testing Gridwright need, when
# any is missing. Run as root on Debian 12.
set -eu
packages="cmake g++ make qt6-base-dev libjpeg-dev libcli11-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev xvfb xauth fonts-liberation clang libclang-rt-14-dev clang-format git"
missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
# shellcheck disable=SC2086
apt-get install -y --no-install-recommends $missing || {
  apt-get update
  apt-get install -y --no-install-recommends $missing
}
