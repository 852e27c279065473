#!/usr/bin/env bash
# Renders in headless Chromium the page of a grid whose cells are too small
# at the whole plan for the nodes' marks to keep within them: whole, the
# marks of the whole plan show; enlarged, those drawn within the cells take
# over.
#   render_near_marks.sh TUBNET_VIEW WORK_FOLDER
set -euo pipefail
source "$(dirname "$0")/chromium.sh"
view=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
{
  printf '300 300\n1 1\nTOP\n100\nBOTTOM\n0\nPLANE 1\n'
  printf '80 80 80 297*-999\n'
  for _ in $(seq 2 300); do printf '300*-999\n'; done
} >"$work/INPUT.DAT"
(cd "$work" && "$view")
grep -q '<g class="near" display="none"' "$work/TUBNET_VIEW.HTML" ||
  { echo "FAIL: the page holds no marks within the cells"; exit 1; }
# What the script leaves shown, whole and enlarged twenty times about node 2.
shown() {
  chromium_headless "$work" --virtual-time-budget=5000 \
    --dump-dom "file://$(cd "$work" && pwd)/TUBNET_VIEW.HTML$1" 2>/dev/null |
    grep -o '<g class="\(far\|near\)"[^>]*>' | sed 's/ data-radius="[^"]*"//'
}
whole=$(shown "")
enlarged=$(shown "#zoom=20,1.5,0.5")
echo "whole: $whole"
echo "enlarged: $enlarged"
[ "$whole" = $'<g class="far" display="inline">\n<g class="near" display="none">' ] ||
  { echo "FAIL: the whole plan does not show the marks of the whole plan"; exit 1; }
[ "$enlarged" = $'<g class="far" display="none">\n<g class="near" display="inline">' ] ||
  { echo "FAIL: the enlarged plan does not show the marks within the cells"; exit 1; }
