#!/usr/bin/env bash
# Cuts each output file short by a file-size limit: at every KiB of its last
# 8 KiB, at a few points in its middle, and at nothing. Each run must end
# either with status 0 and the complete new files, or with status 1, one line
# naming the file that could not be written, and every older file as it was;
# never with a temporary file left behind.
#
#   tests/file_end_sweep.sh TUBNET TUBNET_VIEW TUBNET_CFP TUBNET_INPUT GENERATE_MODEL
#
# FILE_END_SWEEP_LEAST_KIB raises the smallest limit tried (0 by default).
set -u
least_kib=${FILE_END_SWEEP_LEAST_KIB:-0}
tubnet=$(realpath "$1")
tubnet_view=$(realpath "$2")
tubnet_cfp=$(realpath "$3")
tubnet_input=$(realpath "$4")
generate_model=$(realpath "$5")
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A model whose listing passes the 2 MiB steps at which the writer asks the
# system to start writing it out, and whose page passes the writer's 1 MiB
# buffer.
mkdir "$work/model" "$work/inconsistent" "$work/modflow"
"$generate_model" 240 240 3 3 0.05 per-cell "$work/model/INPUT.DAT"
printf '1 2\n2\nTOP\n100\nMIDDLE\n50\nBOTTOM\n0\nPLANE 1\n80 120\nPLANE 2\n20 -999\n' \
  > "$work/inconsistent/INPUT.DAT"
# A MODFLOW model of the same grid with its land surface given cell by cell,
# so that the INPUT.DAT written from it passes those steps too.
{
  printf '3 240 240 1 4 2\n0 0 0\nCONSTANT 10\nCONSTANT 10\nINTERNAL 1.0 (FREE) 0\n'
  awk 'BEGIN { for (i = 1; i <= 240; ++i) { for (j = 1; j <= 240; ++j)
    printf "%.2f%s", 100 + ((i * 7 + j * 3) % 40) / 8, j < 240 ? " " : "\n" } }'
  printf 'CONSTANT 60\nCONSTANT 30\nCONSTANT 0\n'
} > "$work/modflow/m.dis"
printf 'plane,row,column,elevation,link\n1,1,1,80,\n1,1,2,80,C\n2,1,2,40,C\n' \
  > "$work/modflow/nodes.csv"

# sweep NAME SOURCE FILE...: the command in `command`, run in a copy of the
# folder SOURCE, writes FILE...; an older FILE is kept as FILE.bak when
# `keeps_older` names it.
keeps_older=()
sweep() {
  local name=$1 source=$2
  shift 2
  local files=("$@")
  local reference=$work/$name-reference
  cp -r "$source" "$reference"
  (cd "$reference" && "${command[@]}" >/dev/null 2>&1)
  local file limits=("$least_kib") kib
  for file in "${files[@]}"; do
    [ -f "$reference/$file" ] || { fail "$name: the run without a limit wrote no $file"; return; }
    kib=$((($(stat -c %s "$reference/$file") + 1023) / 1024))
    limits+=($((kib / 4)) $((kib / 2)) $((kib * 3 / 4)) $(seq $((kib > 8 ? kib - 8 : 0)) "$kib"))
  done
  mapfile -t limits < <(printf '%s\n' "${limits[@]}" | sort -un | awk -v least="$least_kib" '$1 >= least')
  local limit folder console status expected_files
  for limit in "${limits[@]}"; do
    folder=$work/$name-$limit
    cp -r "$source" "$folder"
    for file in "${files[@]}"; do
      printf 'OLDER %s\r\n' "$file" > "$folder/$file"
    done
    console=$(cd "$folder" && bash -c 'ulimit -f "$1"; shift; exec "$@"' _ \
      "$limit" "${command[@]}" 2>&1)
    status=$?
    expected_files=$( (ls "$source"; printf '%s\n' "${files[@]}") | sort -u)
    if [ "$status" = 0 ] && [ ${#keeps_older[@]} -gt 0 ]; then
      expected_files=$( (ls "$source"; printf '%s\n' "${files[@]}" "${keeps_older[@]/%/.bak}") |
        sort -u)
    fi
    [ "$(ls "$folder")" = "$expected_files" ] ||
      fail "$name, limit $limit KiB: files $(ls "$folder" | tr '\n' ' ')"
    if [ "$status" = 0 ]; then
      for file in "${files[@]}"; do
        cmp -s "$reference/$file" "$folder/$file" || fail "$name, limit $limit KiB: $file differs"
        [[ " ${keeps_older[*]} " != *" $file "* ]] ||
          [ "$(cat "$folder/$file.bak")" = "OLDER $file"$'\r' ] ||
          fail "$name, limit $limit KiB: the older $file is not kept as $file.bak"
      done
    elif [ "$status" = 1 ]; then
      for file in "${files[@]}"; do
        [ "$(cat "$folder/$file")" = "OLDER $file"$'\r' ] ||
          fail "$name, limit $limit KiB: the older $file changed"
      done
      # Warnings of the model may come first; the failure is the last line.
      [[ "$(tail -n 1 <<< "$console")" =~ ^(.*/)?TUBNET[A-Z_]*\.[A-Z]+:\ cannot\ write\ \(File\ too\ large\)$ ]] ||
        fail "$name, limit $limit KiB: console '$console'"
    else
      fail "$name, limit $limit KiB: exit status $status"
    fi
    rm -rf "$folder"
  done
  echo "checked: $name, limits ${limits[*]} KiB"
}

command=("$tubnet")
sweep listing "$work/model" TUBNET_CONTROL.LST
sweep error-file "$work/inconsistent" TUBNET_ERROR.LST
command=("$tubnet_view")
sweep view "$work/model" TUBNET_VIEW.HTML TUBNET_NETWORK.VTK
command=("$tubnet_cfp")
sweep cfp "$work/model" TUBNET.CFP
command=("$tubnet_input" m.dis nodes.csv --output TUBNET_INPUT.DAT --replace)
keeps_older=(TUBNET_INPUT.DAT)
sweep input "$work/modflow" TUBNET_INPUT.DAT TUBNET_INPUT.SOURCES

[ "$failures" = 0 ] && echo "every cut was caught"
exit $((failures > 0))
