#!/usr/bin/env bash
# Runs libFuzzer targets: scripts/fuzz.sh TARGET SECONDS, or scripts/fuzz.sh all SECONDS (every target at
# once, each on its own core, under nice). Builds the clang preset "fuzz" first. Each target starts from
# its committed seed corpus fuzz/corpus/TARGET/ and keeps the inputs it finds new in fuzz/work/TARGET/;
# crashes, leaks and timeouts go to fuzz/crashes/TARGET/ (neither folder is committed). A finding, once
# mended, is copied into fuzz/corpus/TARGET/ so that ./test replays it from then on.
# scripts/fuzz.sh list names the targets. Extra libFuzzer options may follow, e.g. -max_len=4096.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
holdline_install_missing
holdline_install_fuzz_tools

targets=()
for source in fuzz/targets/*.cpp; do targets+=("$(basename "$source" .cpp)"); done

if [ $# -lt 1 ] || [ "$1" = "-h" ] || [ "$1" = "--help" ]; then
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS [libFuzzer options]   |   scripts/fuzz.sh list"
  echo "targets: ${targets[*]}"
  exit 2
fi
if [ "$1" = "list" ]; then printf '%s\n' "${targets[@]}"; exit 0; fi
if [ $# -lt 2 ] || ! [[ "$2" =~ ^[1-9][0-9]*$ ]]; then
  echo "scripts/fuzz.sh: SECONDS must be a whole number of seconds, at least 1" >&2
  exit 2
fi
chosen="$1" seconds="$2"
shift 2
if [ "$chosen" = "all" ]; then
  run=("${targets[@]}")
else
  if ! printf '%s\n' "${targets[@]}" | grep -qx -- "$chosen"; then
    echo "scripts/fuzz.sh: no target '$chosen' (targets: ${targets[*]})" >&2
    exit 2
  fi
  run=("$chosen")
fi

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target "${run[@]/#/fuzz_}"

run_one() {
  local name="$1"
  shift
  mkdir -p "fuzz/work/$name" "fuzz/crashes/$name"
  # Leak checks stay on; -print_final_stats gives the executions, -close_fd_mask the game's log lines.
  nice -n 10 "build/fuzz/fuzz/fuzz_$name" "fuzz/work/$name" "fuzz/corpus/$name" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -close_fd_mask=1 \
    -artifact_prefix="fuzz/crashes/$name/" "$@" >"fuzz/work/$name.log" 2>&1
}

status=0
pids=()
for name in "${run[@]}"; do
  echo "fuzzing $name for $seconds s (log: fuzz/work/$name.log)"
  run_one "$name" "$@" &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  name="${run[$i]}"
  if wait "${pids[$i]}"; then result="no finding"; else result="FINDING"; status=1; fi
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "fuzz/work/$name.log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' "fuzz/work/$name.log" | tail -1 | grep -o '[0-9]*' || true)
  echo "$name: $result; ${execs:-?} executions, coverage ${cov:-?} edges; crashes in fuzz/crashes/$name/"
done
exit $status
