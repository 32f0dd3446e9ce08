#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzz target for SECONDS (default 30), starting from
# seeds the sample generator writes. Usage: scripts/fuzz.sh [SECONDS]
# The corpus grown by earlier runs is kept in build/fuzz/run/corpus; a crash leaves its input
# in build/fuzz/run/artifacts and stops the script with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is missing; install it with: scripts/install-deps.sh --fuzz" >&2
  exit 1
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j8
bin=build/fuzz/fuzz
run=build/fuzz/run
rm -rf "$run/seeds" "$run/tmp"
mkdir -p "$run/tmp" "$run/artifacts"
"$bin/kyp-fuzz-seeds" "$run/seeds"
mkdir -p "$run/seeds/report-definition"
cp report/KYP.rav "$run/seeds/report-definition/"
# The readers write their scratch files below TMPDIR.
export TMPDIR="$PWD/$run/tmp"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for target in settings spectrum video measurement import picture report-definition; do
  corpus="$run/corpus/$target"
  mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$run/artifacts/$target-")
  case "$target" in
    settings | measurement | import) options+=(-dict="$run/seeds/kyp.dict") ;;
  esac
  seeds="$run/seeds/$target"
  log="$run/$target.log"
  if ! "$bin/kyp-fuzz-$target" "${options[@]}" "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $target failed, see $log" >&2
    exit 1
  fi
  echo "fuzz: $target: $(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}') executions in ${seconds} s"
done
