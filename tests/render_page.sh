#!/usr/bin/env bash
# Renders the page that tubnet-view writes for a model in headless Chromium
# and checks that the picture is not blank.
#   render_page.sh TUBNET_VIEW TUBNET_DAT_FOLDER WORK_FOLDER
set -euo pipefail
view=$1
model=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cp "$model/INPUT.DAT" "$work/"
(cd "$work" && "$view")
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=900,1200 \
  --user-data-dir="$work/profile" --screenshot="$work/page.png" \
  "file://$(cd "$work" && pwd)/TUBNET_VIEW.HTML" >/dev/null 2>&1
python3 "$(dirname "$0")/png_coverage.py" "$work/page.png"
