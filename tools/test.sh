#!/bin/sh
# Checks the formatting, builds everything, checks that each header compiles on
# its own and runs every test twice: an optimised build, then a build under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh
jobs=$(nproc)

# Every tracked C++ file as the repository's .clang-format writes it.
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run -Werror

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
cmake --build build -j"$jobs" --target header_check
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGRIDWRIGHT_SANITIZE=ON -DGRIDWRIGHT_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

# A short run of every fuzz target (fuzz/run.sh SECONDS runs longer ones).
./fuzz/run.sh 10
