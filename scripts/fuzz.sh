#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (ASan and UBSan) and
# runs each for a short time from its committed corpus, so that a reader that
# starts to crash on damaged files is caught by the test command.
#   FUZZ_SECONDS  seconds per target (default 5)
#   FUZZ_TARGETS  names to run, e.g. "jpeg cfg_file" (default: every target)
# New inputs go to build-fuzz/corpus-run/, findings to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-5}
build=build-fuzz

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/probe.cpp"
if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  echo "fuzz: SKIPPED: clang with libFuzzer is not installed (apt-get install clang libclang-rt-14-dev)"
  exit 0
fi

export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
export QT_QPA_PLATFORM=offscreen
# Returning freed memory to the system stalled a busy machine for seconds.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}:allocator_release_to_os_interval_ms=-1
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_FUZZ=ON \
  -DCORVANTA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target corvanta_fuzz

targets=${FUZZ_TARGETS:-$(ls tests/fuzz/corpus)}
failed=0
passed=0
mkdir -p "$build/findings"
# The targets run side by side, one core each; their reports follow in order.
pids=()
for name in $targets; do
  scratch="$build/corpus-run/$name"
  rm -rf "$scratch"
  mkdir -p "$scratch"
  # Leaks are looked for once at the end of the run: looking after every
  # input slows the targets a hundredfold.
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -max_len=65536 -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$name-" "$scratch" "tests/fuzz/corpus/$name" \
    >"$build/fuzz_$name.log" 2>&1 &
  pids+=($!)
done
index=0
for name in $targets; do
  log="$build/fuzz_$name.log"
  if wait "${pids[$index]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cover=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
    echo "fuzz_$name: ${runs:-?} runs in ${seconds}s, ${cover:-cov: ?}, no findings"
    passed=$((passed + 1))
  else
    echo "fuzz_$name: FINDING (log: $log)"
    tail -40 "$log"
    failed=$((failed + 1))
  fi
  index=$((index + 1))
done
if [ "$failed" -eq 0 ]; then
  echo "fuzz: no findings in $passed targets"
else
  echo "fuzz: findings in $failed of $((passed + failed)) targets"
  exit 1
fi
