#!/usr/bin/env bash
# Runs the storm of examples/karst-storm through MODFLOW-OWHM with the CFP,
# CRCH and COC files that tubnet-cfp writes, and the lines for them that it
# adds to the name file: the model must read them, write
# the output of the nodes and tubes that TUBNET.COC names, and send into each
# node given a share of its cell's recharge (--recharge) that share: half of
# 1.0E-3 m/d (2.0E-2 in the storm) on a cell of 100 m x 100 m.
# Runs only where TUBNET_MODFLOW names the program; skipped (77) elsewhere.
#
#   tests/storm_model.sh PATH_TO_TUBNET_CFP
set -u
cfp=$1
if [ -z "${TUBNET_MODFLOW:-}" ]; then
  echo "skipped: TUBNET_MODFLOW names no MODFLOW-OWHM program to run the model with"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
cp -r "$(dirname "$0")/../examples/karst-storm/." "$work/"
cd "$work" || exit 1
# The name file without the conduits' lines, which tubnet-cfp adds.
grep -v -E '^(CFP|CRCH|COC) ' karst.nam > karst.nam.new && mv karst.nam.new karst.nam
"$cfp" --model karst.nam --fixed-head 5,1,2=98 --recharge 1=0.5 --recharge 4=0.5 \
  --add-to-name-file >/dev/null || fail "tubnet-cfp"
"$TUBNET_MODFLOW" karst.nam >model.log 2>&1 || fail "the model: $(tail -n 3 model.log)"
for file in NODE0001.out NODE0004.out NODE0014.out TUBE0014.out; do
  [ -f "$file" ] || fail "the model wrote no $file"
done
for node in 0001 0004; do
  # TOTIM and QDIR of each step: 5.000 but in the storm, 1 < TOTIM <= 3 days.
  shares=$(awk 'NR > 1 { print ($1 > 1.05 && $1 < 3.05) ? ($4 == 100.0) : ($4 == 5.0) }' \
    "NODE$node.out" | sort -u)
  [ "$shares" = 1 ] || fail "node $node: the direct recharge is not its share:"$'\n'"$(cat "NODE$node.out")"
done
[ "$(grep -c "" NODE0001.out)" = 17 ] || fail "NODE0001.out holds no row for each of the 16 steps"
[ $failures = 0 ] && echo "checked: the model reads TUBNET.CFP, TUBNET.CRCH and TUBNET.COC"
[ $failures = 0 ]
