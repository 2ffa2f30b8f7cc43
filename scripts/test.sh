#!/usr/bin/env bash
# Installs what is missing, checks the format of every C++ file, builds everything
# with AddressSanitizer and UndefinedBehaviorSanitizer (the benchmarks too, so
# none stops compiling unnoticed; they are timed in a Release build, never
# here) and runs every test:
# each test binary in a few shards through CTest and, at the same time, whole in
# shuffled orders; then each fuzz target of tests/fuzz for a few seconds.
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
# The shuffled runs go side by side with CTest's: the tests wait more than
# they compute, and the longest shuffled run sets the time of the whole.
shuffled_log=$(mktemp)
bash scripts/shuffled_tests.sh build-test 1 2 3 >"$shuffled_log" 2>&1 &
shuffled=$!
ctest_status=0
ctest --test-dir build-test --output-on-failure -j"$(nproc)" || ctest_status=$?
shuffled_status=0
wait "$shuffled" || shuffled_status=$?
cat "$shuffled_log"
rm -f "$shuffled_log"
[ "$ctest_status" = 0 ] && [ "$shuffled_status" = 0 ]
bash scripts/fuzz.sh
