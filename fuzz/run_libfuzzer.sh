#!/usr/bin/env bash
# Builds a libFuzzer binary with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it.
# Usage: fuzz/run_libfuzzer.sh [target] [seconds] [extra libFuzzer options...]
#   target: plist_reader_fuzz (default) or data_file_reader_fuzz, whose seeds
#   are in fuzz/corpus; another target's are in fuzz/corpus_<name>.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-plist_reader_fuzz}"
seconds="${2:-60}"
shift 2 || shift $# || true

case "$target" in
  plist_reader_fuzz | data_file_reader_fuzz) seeds=fuzz/corpus; dict=(-dict=fuzz/plist.dict) ;;
  *) seeds="fuzz/corpus_${target%_fuzz}"; dict=() ;;
esac

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTEEBROOK_FUZZ=ON -DTEEBROOK_SANITIZE=ON -DTEEBROOK_BENCH=OFF > /dev/null
cmake --build "$build" --target "$target" --parallel "$(nproc)"

out="$build/fuzz-run/$target"
mkdir -p "$out/corpus" "$out/artifacts"
# New inputs go to the working corpus; the seeds stay as they are.
ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  "${dict[@]}" -artifact_prefix="$out/artifacts/" -print_final_stats=1 "$@" \
  "$out/corpus" "$seeds"
