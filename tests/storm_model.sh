#!/usr/bin/env bash
# Runs the storm of examples/karst-storm through MODFLOW-OWHM with the CFP,
# CRCH and COC files that tubnet-cfp writes, and the lines for them that it
# adds to the name file: the model must read them, write
# the output of the nodes and tubes that TUBNET.COC names, and send into each
# node given a share of its cell's recharge (the list's recharge) that share:
# half of 1.0E-3 m/d (2.0E-2 in the storm) on a cell of 100 m x 100 m. The
# pipes take the diameters of their lines, and tubnet-view draws the lines
# and every step without being told the model or the origin again.
# Runs only where TUBNET_MODFLOW names the program; skipped (77) elsewhere.
#
#   tests/storm_model.sh PROGRAM_DIR
set -u
bin=$1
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
"$bin/tubnet-cfp" --model karst.nam --add-to-name-file >/dev/null || fail "tubnet-cfp"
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
# The model's echo of the pipes: pipe 1 of the main passage, 1.15 at its middle.
grep -A1 "^NO_P *DIAMETER" karst.lst | grep -q "^ *1\. *1\.150 " ||
  fail "the model did not read pipe 1's diameter: $(grep -A2 "^NO_P" karst.lst)"
"$bin/tubnet-view" --results karst.lst >view.out 2>&1 || fail "tubnet-view: $(cat view.out)"
grep -q "not drawn" view.out && fail "tubnet-view left lines out: $(cat view.out)"
[ "$(awk -F, 'NR > 1 && $3 != ""' TUBNET_SERIES.CSV | grep -c "")" = 16 ] ||
  fail "TUBNET_SERIES.CSV has no time for each of the 16 steps: $(cat TUBNET_SERIES.CSV)"
[ $failures = 0 ] && echo "checked: the model reads TUBNET.CFP, TUBNET.CRCH and TUBNET.COC"
[ $failures = 0 ]
