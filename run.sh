#!/usr/bin/env bash
# Sets up, builds and starts Teebrook.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
exec build/bin/teebrook "$@"
