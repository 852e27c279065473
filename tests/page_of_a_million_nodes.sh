#!/usr/bin/env bash
# The page of a model with a node in each of 1 000 000 cells must stay small
# enough to open: under 20 MB, its plan drawn compactly.
#   tests/page_of_a_million_nodes.sh TUBNET_VIEW GENERATE_MODEL
set -euo pipefail
view=$(realpath "$1")
generate_model=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generate_model" 1000 1000 1 1 1 uniform "$work/INPUT.DAT"
(cd "$work" && "$view")
size=$(stat -c %s "$work/TUBNET_VIEW.HTML")
echo "page: $size bytes"
[ "$size" -lt 20000000 ] || { echo "FAIL: the page has $size bytes"; exit 1; }
grep -q "the plan draws them compactly" "$work/TUBNET_VIEW.HTML" ||
  { echo "FAIL: the page does not say that it draws the plan compactly"; exit 1; }
