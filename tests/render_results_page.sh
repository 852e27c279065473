#!/usr/bin/env bash
# Renders the page of tubnet-view --results in headless Chromium and checks
# that the turbulent tubes stand out in their colour.
#   render_results_page.sh TUBNET_VIEW MODEL_FOLDER LISTING WORK_FOLDER
set -euo pipefail
source "$(dirname "$0")/chromium.sh"
view=$1
model=$2
listing=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
cp "$model/INPUT.DAT" "$listing" "$work/"
(cd "$work" && "$view" --results "$(basename "$listing")")
chromium_headless "$work" --window-size=900,1400 --screenshot="$work/page.png" \
  "file://$(cd "$work" && pwd)/TUBNET_VIEW.HTML" >/dev/null 2>&1
# #d6006e, the colour of turbulent tubes
python3 "$(dirname "$0")/png_coverage.py" "$work/page.png" --colour d6006e --at-least 200
