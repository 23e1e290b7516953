#!/usr/bin/env bash
# Configures and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
# New headers with Q_OBJECT need a fresh moc scan.
rm -f build/src/*_autogen/timestamp build/tests/*_autogen/timestamp 2>/dev/null || true
cmake --build build --parallel "$(nproc)"
