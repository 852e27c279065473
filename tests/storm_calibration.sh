#!/usr/bin/env bash
# Calibrates the pipes' diameters of examples/karst-storm with PEST++ from
# the files that tubnet-cfp --pest writes: measurements made by a run with
# the example's diameters, at times between the model's steps (the spring's
# discharge in l/s, by date, and conduit heads on the lines), are fitted
# from other starting diameters, and the diameters found (taken into
# TUBNET.CFP by --parameters) must be those of the example within 1 %.
# Runs only where TUBNET_MODFLOW and TUBNET_PESTPP name the programs;
# skipped (77) elsewhere.
#
#   tests/storm_calibration.sh PROGRAM_DIR
set -u
bin=$(cd "$1" && pwd)
if [ -z "${TUBNET_MODFLOW:-}" ] || [ -z "${TUBNET_PESTPP:-}" ]; then
  echo "skipped: TUBNET_MODFLOW and TUBNET_PESTPP name no MODFLOW-OWHM and pestpp-glm to run"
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
export PATH="$bin:$PATH"
# The run with the example's diameters, its series at nodes of each line.
tubnet-cfp >/dev/null || fail "tubnet-cfp"
cp TUBNET.CFP known.cfp
"$TUBNET_MODFLOW" karst.nam >model.log 2>&1 || fail "the model: $(tail -n 3 model.log)"
tubnet-view --results karst.lst --series 2 --series 6 --series 16 >/dev/null ||
  fail "tubnet-view"
# Measurements halfway between the ends of the steps, by date from
# 2024-04-30, the discharge in l/s.
python3 - <<'PY' || fail "the measurements"
import csv, datetime
rows = list(csv.reader(open("TUBNET_SERIES.CSV")))[1:]
start = datetime.datetime(2024, 4, 30)
with open("gauge.csv", "w") as out:
    out.write("date;discharge spring (l/s);head 2;head 6;head 16\n")
    for a, b in zip(rows, rows[1:]):
        t = (float(a[2]) + float(b[2])) / 2
        values = [(float(x) + float(y)) / 2 for x, y in zip(a[3:], b[3:])]
        date = (start + datetime.timedelta(days=t)).strftime("%Y-%m-%dT%H:%M:%S")
        # Whole seconds: the time as the file gives it.
        seconds = round(t * 86400)
        t = seconds / 86400
        date = (start + datetime.timedelta(seconds=seconds)).strftime("%Y-%m-%d %H:%M:%S")
        out.write(date + ";" + ";".join(repr(v) for v in
                  [values[0] / 86.4] + values[1:]).replace(".", ",") + "\n")
PY
# Other starting diameters of the main passage, which keeps its shape, and
# the deep conduit. The side passage keeps its own: its diameter moves the
# heads by some 0.00002 m, below the five decimals of the listing, and the
# spring's discharge by a millionth, so that no measurement tells it apart.
sed -e 's/"diameter": \[1.2, 1.0, 0.8\]/"diameter": [1.5, 1.25, 1.0]/' \
  -e 's/"diameter": 1.5,/"diameter": 1.2,/' passages.geojson >p && mv p passages.geojson
tubnet-input karst.nam nodes.csv --traces passages.geojson --replace >/dev/null ||
  fail "tubnet-input"
tubnet-cfp --pest --observed gauge.csv --start 2024-04-30 --modflow "$TUBNET_MODFLOW" \
  --pest-groups "Main passage,Deep conduit" >pest.out || fail "tubnet-cfp --pest: $(cat pest.out)"
"$TUBNET_PESTPP" TUBNET.pst >pest.log 2>&1 || fail "pestpp-glm: $(tail -n 5 pest.log)"
[ -f TUBNET.par ] || fail "pestpp-glm wrote no TUBNET.par: $(tail -n 20 pest.log)"
tubnet-cfp --parameters TUBNET.par >/dev/null || fail "tubnet-cfp --parameters"
# Every pipe's diameter within 1 % of the example's.
awk 'FNR == 1 { file++ } /^# Pipe parameters/ { on = 1; next } /^# NODE HEAD/ { on = 0 }
  on && !/^#/ { d[file, $1] = $2 }
  END { for (key in d) { split(key, k, SUBSEP); if (k[1] == 1) {
    found = d[2, k[2]]; if (found < d[1, k[2]] * 0.99 || found > d[1, k[2]] * 1.01) {
      print "pipe " k[2] ": " found ", the example " d[1, k[2]]; bad++ } } }
    exit bad > 0 }' known.cfp TUBNET.CFP || fail "the diameters found are not the example's"
[ $failures = 0 ] && echo "checked: PEST++ finds the example's diameters from its spring and heads"
[ $failures = 0 ]
