#!/usr/bin/env bash
# Configures and builds. Usage: scripts/build.sh [build folder] [cmake options...]
# (default folder build/). Under CI, warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
[ -n "${CI:-}" ] && options+=(-DTEEBROOK_WERROR=ON)
cmake -S . -B "$dir" -G Ninja "${options[@]}" "$@" > /dev/null
# New headers with Q_OBJECT need a fresh moc scan.
rm -f "$dir"/src/*_autogen/timestamp "$dir"/tests/*_autogen/timestamp 2>/dev/null || true
cmake --build "$dir" --parallel "$(nproc)"
