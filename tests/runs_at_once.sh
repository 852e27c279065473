#!/usr/bin/env bash
# Starts four runs of a program at once in one folder, again and again, and
# checks what the folder holds after them: the files of one run, whole, and
# nothing half-done (no temporary file, no older file set aside).
# - tubnet-input, without --replace and no INPUT.DAT before: one run writes
#   it and reports it, the others refuse; with --replace, each run's file
#   is in place or kept as a backup, once.
# - tubnet-view, each run drawing another step and series: the page, the
#   VTK file and the series are those of one run.
# - tubnet-cfp, each run with another diameter: the file of one run.
# - tubnet: the listing, whole.
#
#   tests/runs_at_once.sh PROGRAM_DIR TRIES
set -u
bin=$1
tries=${2:-30}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
model=$source_dir/examples/karst-modflow
listing=$source_dir/tests/cases/view-results-transient/before/transient.lst
network=$source_dir/tests/cases/view-results-transient/INPUT.DAT
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The checksums of the files of a folder, one line each, in name order.
files_of() {
  (cd "$1" && find . -type f | sort | xargs -r md5sum)
}

# The arguments of each of the four runs of tubnet-input.
input_runs=("--planes 1" "--planes 2" "--planes 3" "nodes.csv")

# ---- tubnet-input ----
# The file each run writes alone.
for i in 0 1 2 3; do
  mkdir -p "$work/input-$i"
  cp "$model/karst.dis" "$model/karst.nam" "$model/nodes.csv" "$work/input-$i/"
  # shellcheck disable=SC2086
  (cd "$work/input-$i" && "$bin/tubnet-input" karst.nam ${input_runs[$i]} >/dev/null) ||
    fail "tubnet-input ${input_runs[$i]} alone"
  md5sum < "$work/input-$i/INPUT.DAT" >> "$work/input-sums"
done

for ((try = 1; try <= tries; ++try)); do
  for replace in "" --replace; do
    folder=$work/input-at-once
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$model/karst.dis" "$model/karst.nam" "$model/nodes.csv" "$folder/"
    for i in 0 1 2 3; do
      # shellcheck disable=SC2086
      (cd "$folder" && "$bin/tubnet-input" karst.nam ${input_runs[$i]} $replace \
        >"$work/out-$i" 2>"$work/err-$i"; echo $? >"$work/status-$i") &
    done
    wait
    written=$(cd "$folder" && find . -type f -name 'INPUT.DAT*' | sort)
    succeeded=$(cat "$work"/status-* | grep -c '^0$')
    if [ -z "$replace" ]; then
      [ "$written" = "./INPUT.DAT" ] || fail "tubnet-input at once, try $try: the folder holds $written"
      [ "$succeeded" = 1 ] || fail "tubnet-input at once, try $try: $succeeded runs report a file"
      for i in 0 1 2 3; do
        if [ "$(cat "$work/status-$i")" = 0 ]; then
          [ "$(md5sum < "$folder/INPUT.DAT")" = "$(sed -n "$((i + 1))p" "$work/input-sums")" ] ||
            fail "tubnet-input at once, try $try: INPUT.DAT is not the file of the run that reports it"
        elif ! grep -q "INPUT.DAT: the file exists" "$work/err-$i"; then
          fail "tubnet-input at once, try $try: $(cat "$work/err-$i")"
        fi
      done
    else
      [ "$succeeded" = 4 ] || fail "tubnet-input --replace at once, try $try: $succeeded runs succeed"
      # Every run's file once, in place or kept as a backup.
      sums=$(cd "$folder" && for f in INPUT.DAT*; do md5sum < "$f"; done | sort)
      [ "$sums" = "$(sort "$work/input-sums")" ] ||
        fail "tubnet-input --replace at once, try $try: the folder holds $written"
    fi
  done
done
echo "checked: tubnet-input, $tries tries"

# one_run_wins NAME RUNS FILE...: four runs at once, the command lines of
# the array named RUNS, in a folder that holds the FILEs, must leave the
# files that one of them leaves alone.
one_run_wins() {
  local name=$1
  local -n runs=$2
  shift 2
  local i try held one_run folder
  for i in "${!runs[@]}"; do
    mkdir -p "$work/$name-$i"
    cp "$@" "$work/$name-$i/"
    (cd "$work/$name-$i" && eval "${runs[$i]}" >/dev/null) || fail "$name ${runs[$i]} alone"
    files_of "$work/$name-$i" > "$work/$name-files-$i"
  done
  for ((try = 1; try <= tries; ++try)); do
    folder=$work/$name-at-once
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$@" "$folder/"
    for i in "${!runs[@]}"; do
      (cd "$folder" && eval "${runs[$i]}" >/dev/null 2>&1) &
    done
    wait
    held=$(files_of "$folder")
    one_run=no
    for i in "${!runs[@]}"; do
      [ "$held" = "$(cat "$work/$name-files-$i")" ] && one_run=yes
    done
    [ $one_run = yes ] || fail "$name at once, try $try: the files of no one run:"$'\n'"$held"
  done
  echo "checked: $name, $tries tries"
}

# shellcheck disable=SC2034 # read by one_run_wins
view_runs=("'$bin/tubnet-view' --results transient.lst --step 1 1 --series 1"
  "'$bin/tubnet-view' --results transient.lst --step 2 1 --series 2"
  "'$bin/tubnet-view' --results transient.lst --step 2 2 --series 3"
  "'$bin/tubnet-view' --results transient.lst --step 2 3 --series 4")
one_run_wins tubnet-view view_runs "$network" "$listing"

# shellcheck disable=SC2034
cfp_runs=("'$bin/tubnet-cfp' --diameter 0.1" "'$bin/tubnet-cfp' --diameter 0.2"
  "'$bin/tubnet-cfp' --diameter 0.3" "'$bin/tubnet-cfp' --diameter 0.4")
one_run_wins tubnet-cfp cfp_runs "$network"

# shellcheck disable=SC2034
tubnet_runs=("'$bin/tubnet'" "'$bin/tubnet'" "'$bin/tubnet'" "'$bin/tubnet'")
one_run_wins tubnet tubnet_runs "$network"

if [ $failures -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
