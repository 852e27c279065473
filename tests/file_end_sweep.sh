#!/usr/bin/env bash
# Cuts each output file short by a file-size limit: at every KiB of its last
# 8 KiB, at a few points in its middle, and at nothing. Each run must end
# either with status 0 and the complete new files, or with status 1, one line
# naming the file that could not be written, and every older file as it was;
# never with a temporary file left behind.
#
#   tests/file_end_sweep.sh TUBNET TUBNET_VIEW TUBNET_CFP GENERATE_MODEL
set -u
tubnet=$(realpath "$1")
tubnet_view=$(realpath "$2")
tubnet_cfp=$(realpath "$3")
generate_model=$(realpath "$4")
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
"$generate_model" 240 240 3 3 0.05 per-cell "$work/model.dat"
printf '1 2\n2\nTOP\n100\nMIDDLE\n50\nBOTTOM\n0\nPLANE 1\n80 120\nPLANE 2\n20 -999\n' \
  > "$work/inconsistent.dat"

# sweep NAME INPUT PROGRAM FILE...: PROGRAM run on INPUT writes FILE...
sweep() {
  local name=$1 input=$2 program=$3
  shift 3
  local files=("$@")
  local reference=$work/$name-reference
  mkdir "$reference"
  cp "$input" "$reference/INPUT.DAT"
  (cd "$reference" && "$program" >/dev/null 2>&1)
  local file limits=(0) kib
  for file in "${files[@]}"; do
    [ -f "$reference/$file" ] || { fail "$name: the run without a limit wrote no $file"; return; }
    kib=$((($(stat -c %s "$reference/$file") + 1023) / 1024))
    limits+=($((kib / 4)) $((kib / 2)) $((kib * 3 / 4)) $(seq $((kib > 8 ? kib - 8 : 0)) "$kib"))
  done
  mapfile -t limits < <(printf '%s\n' "${limits[@]}" | sort -un)
  local limit folder console status expected_files
  for limit in "${limits[@]}"; do
    folder=$work/$name-$limit
    mkdir "$folder"
    cp "$input" "$folder/INPUT.DAT"
    for file in "${files[@]}"; do
      printf 'OLDER %s\r\n' "$file" > "$folder/$file"
    done
    console=$(cd "$folder" && bash -c 'trap "" XFSZ; ulimit -f "$1"; exec "$2"' _ "$limit" \
      "$program" 2>&1)
    status=$?
    expected_files=$(printf '%s\n' INPUT.DAT "${files[@]}" | sort)
    [ "$(ls "$folder")" = "$expected_files" ] || fail "$name, limit $limit KiB: files $(ls "$folder")"
    if [ "$status" = 0 ]; then
      for file in "${files[@]}"; do
        cmp -s "$reference/$file" "$folder/$file" || fail "$name, limit $limit KiB: $file differs"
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

sweep listing "$work/model.dat" "$tubnet" TUBNET_CONTROL.LST
sweep error-file "$work/inconsistent.dat" "$tubnet" TUBNET_ERROR.LST
sweep view "$work/model.dat" "$tubnet_view" TUBNET_VIEW.HTML TUBNET_NETWORK.VTK
sweep cfp "$work/model.dat" "$tubnet_cfp" TUBNET.CFP

[ "$failures" = 0 ] && echo "every cut was caught"
exit $((failures > 0))
