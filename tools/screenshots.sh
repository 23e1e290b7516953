#!/usr/bin/env bash
# Writes pictures of the windows into FOLDER (default: screenshots/) for
# looking at: the scorecard editor's arrangements, the statistics window and
# page, the preferences panes, the list view options, the update notice and the
# scorecard printout.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="$(realpath -m "${1:-screenshots}")"
mkdir -p "$folder"
scripts/build.sh
export TEEBROOK_SCREENSHOT_DIR="$folder"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
build/tests/teebrook_screenshots
build/tests/test_shell --gtest_filter='*Printout*'
echo "Pictures in $folder"
