#!/usr/bin/env bash
# Installs what is missing, checks the format of every C++ file, builds everything
# with AddressSanitizer and UndefinedBehaviorSanitizer (the benchmarks too, so
# none stops compiling unnoticed; they are timed in a Release build, never
# here) and runs every test:
# each test binary whole in a few shards through CTest, then whole in shuffled orders,
# then each fuzz target of tests/fuzz for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check_format.sh
# ccache hits also for clones in other folders.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_SANITIZE=ON -DCORVANTA_BUILD_BENCH=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
bash scripts/shuffled_tests.sh build-test 1 2 3
bash scripts/fuzz.sh
