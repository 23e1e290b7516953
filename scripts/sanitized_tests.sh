#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs every test there; any sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build-sanitize -DTEEBROOK_SANITIZE=ON -DTEEBROOK_BENCH=OFF
supp="$PWD/tests/sanitizer"
# intercept_tls_get_addr=0: the leak checker of GCC 12 crashes on the
# dynamic TLS that Qt's painting threads leave behind when they end.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
cd build-sanitize
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 900
