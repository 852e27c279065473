#!/usr/bin/env bash
# Under Wine: each program run on INPUT.DAT as Windows Explorer passes a file
# dropped onto it (a drive letter, backslashes), and on its folder, from
# another working folder; the folders have names beyond ASCII.
#   tests/windows_drop.sh WINE WINEPATH PROGRAM_DIR INPUT.DAT
set -u
wine=$1
winepath=$2
program_dir=$3
input=$4
export LC_ALL=C.UTF-8 WINEDEBUG=-all
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for program in tubnet tubnet-view tubnet-cfp; do
  case $program in
  tubnet) written=TUBNET_CONTROL.LST ;;
  tubnet-view) written=TUBNET_VIEW.HTML ;;
  tubnet-cfp) written=TUBNET.CFP ;;
  esac
  for way in drop folder; do
    folder="$work/Höhle Jürgen/$program-$way"
    mkdir -p "$folder"
    cp "$input" "$folder/INPUT.DAT"
    if [ "$way" = drop ]; then
      argument=$("$winepath" -w "$folder/INPUT.DAT")
    else
      argument=$("$winepath" -w "$folder")
    fi
    console=$(cd "$work" && "$wine" "$program_dir/$program.exe" "$argument" 2>&1)
    status=$?
    [ "$status" = 0 ] || fail "$program, $way of \"$argument\": exit status $status: $console"
    [ -f "$folder/$written" ] || fail "$program, $way of \"$argument\": no $written"
    echo "checked: $program, $way of $argument"
  done
done
[ "$failures" = 0 ] && echo "every drop was taken"
exit $((failures > 0))
