#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitizer tree (build-san/, the asan
# preset: clang, ASan, UBSan) and runs each for a bounded time:
#   scripts/fuzz.sh [seconds-per-target] [target...]
# (default 60 s, every target). Seeds come from tests/fixtures/ and
# tests/fuzz/corpus/<target>/; new inputs collect in build-san/fuzz/corpus/.
# Every input must end within 5 s: a reader that loops is a finding.
# A tests/fuzz/<target>.dict gives libFuzzer the words of that grammar.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
only=("$@")
build=build-san
work=$build/fuzz

# target:seed folder
targets=(
  "fuzz_preset_reader:tests/fixtures/presets"
  "fuzz_command_line:tests/fixtures/cli"
)
for seeds in tests/fuzz/corpus/*/; do
  seeds=${seeds%/}
  targets+=("$(basename "$seeds"):$seeds")
done
if [ ${#only[@]} -gt 0 ]; then
  chosen=()
  for entry in "${targets[@]}"; do
    for name in "${only[@]}"; do
      [ "${entry%%:*}" = "$name" ] && chosen+=("$entry")
    done
  done
  targets=("${chosen[@]}")
fi
names=()
for entry in "${targets[@]}"; do names+=("${entry%%:*}"); done
MORVANE_TARGETS="${names[*]}" bash scripts/build.sh asan

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for entry in "${targets[@]}"; do
  name=${entry%%:*}
  seeds=${entry#*:}
  corpus="$work/corpus/$name"
  mkdir -p "$corpus" "$work/artifacts"
  echo "== $name for ${seconds}s"
  # The seed folder is read only; findings and new inputs stay in $work/.
  log="$work/artifacts/$name.log"
  dict=()
  [ -f "tests/fuzz/$name.dict" ] && dict=(-dict="tests/fuzz/$name.dict")
  set +e
  "$build/tests/fuzz/$name" "$corpus" "$seeds" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/$name-" -print_final_stats=1 >"$log" 2>&1
  status=$?
  set -e
  tail -n 12 "$log"
  if [ "$status" -ne 0 ]; then
    echo "$name failed (status $status); the input is in $work/artifacts/" >&2
    exit "$status"
  fi
done
