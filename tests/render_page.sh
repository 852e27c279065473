#!/usr/bin/env bash
# Renders the page that tubnet-view writes for a model in headless Chromium
# and checks that the picture is not blank; then renders it zoomed in by its
# script (#zoom= in the address) and checks that the nodes cover more of the
# picture.
#   render_page.sh TUBNET_VIEW TUBNET_DAT_FOLDER WORK_FOLDER
set -euo pipefail
source "$(dirname "$0")/chromium.sh"
view=$1
model=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cp "$model/INPUT.DAT" "$work/"
(cd "$work" && "$view")
render() {
  chromium_headless "$work" --window-size=900,1200 --screenshot="$work/$1" \
    "file://$(cd "$work" && pwd)/TUBNET_VIEW.HTML$2" >/dev/null 2>&1
}
render page.png ""
python3 "$(dirname "$0")/png_coverage.py" "$work/page.png"
render zoomed.png "#zoom=3,3,2.5"
python3 "$(dirname "$0")/png_coverage.py" "$work/zoomed.png" --more-than "$work/page.png"

# The hover text of the first node of the first plan: the pointer moved onto
# it by a probe added to a copy of the page, which writes out what shows.
probe='<script>addEventListener("load", function () {
  var svg = document.querySelector("svg.plan"), list = svg.nextElementSibling;
  var first = list.textContent.trim().split("\n")[0].split("|")[0].split(" ").map(Number);
  var box = svg.getBoundingClientRect(), view = svg.getAttribute("viewBox").split(" ").map(Number);
  svg.dispatchEvent(new PointerEvent("pointermove", {
    clientX: box.left + (first[0] - view[0]) / view[2] * box.width,
    clientY: box.top + (first[1] - view[1]) / view[3] * box.height }));
  var out = document.createElement("pre");
  out.id = "probe";
  out.textContent = "hover: " + document.querySelector(".tip").textContent;
  document.body.appendChild(out);
});</script>'
python3 -c 'import sys; page = open(sys.argv[1]).read(); open(sys.argv[2], "w").write(page.replace("</body>", sys.argv[3] + "</body>"))' \
  "$work/TUBNET_VIEW.HTML" "$work/probe.html" "$probe"
shown=$(chromium_headless "$work" --virtual-time-budget=5000 \
  --dump-dom "file://$(cd "$work" && pwd)/probe.html" 2>/dev/null | grep -o 'hover: node [^<]*')
echo "$shown"
[[ "$shown" == "hover: node 1, row "* ]] || { echo "FAIL: no hover text over node 1"; exit 1; }
