#!/usr/bin/env bash
# Renders the page of tubnet-view --results on a transient run in headless
# Chromium and checks that its charts over time are drawn: the curves in
# their blue and the dashed mark of the step drawn on the plans in red.
#   render_series_charts.sh TUBNET_VIEW MODEL_FOLDER LISTING WORK_FOLDER
set -euo pipefail
source "$(dirname "$0")/chromium.sh"
view=$1
model=$2
listing=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
cp "$model/INPUT.DAT" "$listing" "$work/"
(cd "$work" && "$view" --results "$(basename "$listing")" --series 5 >/dev/null)
chromium_headless "$work" --window-size=900,1200 --screenshot="$work/page.png" \
  "file://$(cd "$work" && pwd)/TUBNET_VIEW.HTML" >/dev/null 2>&1
# #1f5fa8, the curves and their dots; #c00000, the step drawn
python3 "$(dirname "$0")/png_coverage.py" "$work/page.png" --colour 1f5fa8 --at-least 250
python3 "$(dirname "$0")/png_coverage.py" "$work/page.png" --colour c00000 --at-least 100
