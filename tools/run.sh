#!/bin/sh
# Builds Gridwright and starts it with the shipped dictionary.
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target gridwright gridwright-cli
exec build/bin/gridwright
