#!/usr/bin/env bash
# Runs every test binary of a build folder as one process, its tests in a
# shuffled order, once for each seed: the tests must not lean on each other.
# It also refuses a parameterized case that prints as raw bytes.
#   scripts/shuffled_tests.sh BUILD_DIR [SEED...]   (seeds 1 2 3 unless given)
set -euo pipefail
build=$1
shift
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3)
export QT_QPA_PLATFORM=offscreen
runs=()
unreadable=0
# The longest binaries first, so that no long one starts last and runs alone:
# by the times CTest noted, or before any run (a fresh clone) by how many
# shards CTest splits each binary into.
costs="$build/Testing/Temporary/CTestCostData.txt"
listed=$(ctest --test-dir "$build" -N 2>/dev/null | awk '/Test +#/ { print $3 }')
binaries=$(for binary in "$build"/tests/test_*; do
  name=$(basename "$binary")
  if [ -f "$costs" ]; then
    cost=$(awk -v n="$name" 'index($1, n ".") == 1 { s += $3 } END { print s + 0 }' "$costs")
  else
    cost=$(awk -v n="$name" 'index($0, n ".") == 1 { s += 1 } END { print s + 0 }' <<<"$listed")
  fi
  echo "$cost $binary"
done | sort -rn | cut -d' ' -f2-)
for binary in $binaries; do
  [ -x "$binary" ] && [ -f "$binary" ] || continue
  # A case printed as raw bytes needs a PrintTo beside its row type.
  list=$("$binary" --gtest_list_tests)
  if grep -q "byte object" <<<"$list"; then
    awk '/^[^ ]/ { suite = $1 } /byte object/ { print "unreadable case: " suite }' <<<"$list" | sort -u
    unreadable=1
  fi
  # A binary too long to run whole three times shuffles each of its CTest
  # shards once instead (corvanta_test_folder's SHUFFLED_SHARDS).
  [ -e "$build/tests/shuffled-by-ctest/$(basename "$binary")" ] && continue
  for seed in "${seeds[@]}"; do runs+=("$binary $seed"); done
done
printf '%s\n' "${runs[@]}" | xargs -P "$(nproc)" -L 1 sh -c '
  log=$(mktemp)
  if "$0" --gtest_shuffle --gtest_random_seed="$1" > "$log" 2>&1; then
    echo "shuffled: $(basename "$0") seed $1 passed"
    rm -f "$log"
  else
    cat "$log"
    echo "shuffled: $(basename "$0") seed $1 FAILED"
    rm -f "$log"
    exit 1
  fi'
[ "$unreadable" = 0 ]
