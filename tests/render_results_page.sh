#!/usr/bin/env bash
# Renders the page of tubnet-view --results in headless Chromium and checks
# that each colour named covers at least so many pixels: the turbulent tubes
# in theirs, the curves of the charts over time in theirs.
#   render_results_page.sh TUBNET_VIEW MODEL_FOLDER LISTING WORK_FOLDER COLOUR:PIXELS...
#                          [-- VIEW_ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/chromium.sh"
view=$1
model=$2
listing=$3
work=$4
shift 4
checks=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  checks+=("$1")
  shift
done
[ $# -gt 0 ] && shift
[ ${#checks[@]} -gt 0 ] || { echo "render_results_page.sh: no colour to check" >&2; exit 2; }
rm -rf "$work"
mkdir -p "$work"
cp "$model/INPUT.DAT" "$listing" "$work/"
(cd "$work" && "$view" --results "$(basename "$listing")" "$@" >/dev/null)
chromium_headless "$work" --window-size=900,1400 --screenshot="$work/page.png" \
  "file://$(cd "$work" && pwd)/TUBNET_VIEW.HTML" >/dev/null 2>&1
for check in "${checks[@]}"; do
  python3 "$(dirname "$0")/png_coverage.py" "$work/page.png" --colour "${check%%:*}" \
    --at-least "${check##*:}"
done
