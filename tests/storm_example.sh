#!/usr/bin/env bash
# The storm example as it ships: tubnet-input writes its INPUT.DAT and the
# record of its sources from the model, the node list and the passages, byte
# for byte, and tubnet-cfp, from the record, writes the CFP, CRCH and COC
# files the model's name file names, with the values of the lines and list.
#
#   tests/storm_example.sh PROGRAM_DIR
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
example=$(cd "$(dirname "$0")/../examples/karst-storm" && pwd)
cp -r "$example/." "$work/"
cd "$work" || exit 1
rm INPUT.DAT INPUT.SOURCES
"$bin/tubnet-input" karst.nam nodes.csv --traces passages.geojson >/dev/null || fail "tubnet-input"
for file in INPUT.DAT INPUT.SOURCES; do
  cmp -s "$file" "$example/$file" || fail "$file is not as tubnet-input writes it"
done
# The values of the lines and the list, from the record, as they ship.
"$bin/tubnet-cfp" >output || fail "tubnet-cfp"
grep -q "^tubnet-cfp: the sources are those that INPUT.DAT was written from (INPUT.SOURCES)" \
  output || fail "tubnet-cfp took no sources from the record: $(cat output)"
grep -q "^passages.geojson: feature 1 (Main passage): 9 tubes, diameter 0.8 to 1.2" output ||
  fail "the main passage gave no diameters: $(cat output)"
grep -q $'^14 98\r$' TUBNET.CFP || fail "the spring's head is not fixed at node 14"
for type in CFP CRCH COC; do
  grep -q "names TUBNET.$type as the model's $type file already" output ||
    fail "karst.nam does not name TUBNET.$type: $(cat output)"
done
[ $failures = 0 ] && echo "checked: examples/karst-storm"
[ $failures = 0 ]
