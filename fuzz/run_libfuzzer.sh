#!/usr/bin/env bash
# Builds the property-list reader's libFuzzer binary with clang and runs it.
# Usage: fuzz/run_libfuzzer.sh [seconds] [extra libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

out=build/fuzz-libfuzzer
mkdir -p "$out/corpus" "$out/artifacts"
sources=(
  fuzz/plist_reader_fuzz.cpp
  src/store/plist_element_rules.cpp
  src/store/plist_stream_reader.cpp
  src/store/plist_text_scanner.cpp
  src/store/plist_text_writer.cpp
  src/store/plist_value.cpp
  src/store/xml_dictionary.cpp
  src/platform/base64.cpp
  src/platform/file_codes.cpp
)
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Isrc $(pkg-config --cflags Qt6Core pugixml) \
  "${sources[@]}" \
  $(pkg-config --libs Qt6Core pugixml) \
  -o "$out/plist_reader_fuzz"

# New inputs go to the working corpus; the seeds in fuzz/corpus stay as they are.
ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
  "$out/plist_reader_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/plist.dict -artifact_prefix="$out/artifacts/" -print_final_stats=1 "$@" \
  "$out/corpus" fuzz/corpus
