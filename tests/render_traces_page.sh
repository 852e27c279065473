#!/usr/bin/env bash
# Renders the page of the example's conduits drawn as lines in headless
# Chromium and checks that the lines show over the plans in their colour.
#   render_traces_page.sh PROGRAM_FOLDER MODEL_FOLDER WORK_FOLDER
set -euo pipefail
source "$(dirname "$0")/chromium.sh"
programs=$1
model=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cp "$model"/* "$work/"
(cd "$work" && "$programs/tubnet-input" karst.nam shaft.csv --traces passages.geojson >/dev/null &&
  "$programs/tubnet-view" --model karst.nam --traces passages.geojson >/dev/null)
chromium_headless "$work" --window-size=900,1600 --screenshot="$work/page.png" \
  "file://$(cd "$work" && pwd)/TUBNET_VIEW.HTML" >/dev/null 2>&1
python3 "$(dirname "$0")/png_coverage.py" "$work/page.png" --colour c0007a --at-least 300
