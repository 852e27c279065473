#!/usr/bin/env bash
# The storm example as it ships: tubnet-input writes its INPUT.DAT from the
# model, the shaft's node list and the passages, byte for byte, and
# tubnet-cfp writes the CFP, CRCH and COC files the model's name file names.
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
"$bin/tubnet-input" karst.nam shaft.csv --traces passages.geojson --output WRITTEN.DAT >/dev/null ||
  fail "tubnet-input"
cmp -s WRITTEN.DAT "$example/INPUT.DAT" || fail "INPUT.DAT is not as tubnet-input writes it"
"$bin/tubnet-cfp" --model karst.nam --fixed-head 5,1,2=98 --recharge 1=0.5 --recharge 4=0.5 \
  >output || fail "tubnet-cfp"
for type in CFP CRCH COC; do
  grep -q "names TUBNET.$type as the model's $type file already" output ||
    fail "karst.nam does not name TUBNET.$type: $(cat output)"
done
[ $failures = 0 ] && echo "checked: examples/karst-storm"
[ $failures = 0 ]
