#!/usr/bin/env bash
# Interrupts tubnet while it writes its listing (its input comes through a
# pipe that stops halfway) with each signal that ends a run: the run must
# end by the signal, leave no temporary file, and the older listing as it
# was; and a signal ignored when the run starts stays ignored.
#
#   tests/interrupt.sh PATH_TO_TUBNET
set -u
tubnet=$1
work=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Enough of an input that the reader has read a layer surface and the
# listing is being written, but not the whole.
columns=100000
{
  printf '1 %d\n1\nTOP\n' $columns
  for _ in 1 2; do
    yes 100 | head -n $columns | tr '\n' ' '
    printf '\nBOTTOM\n'
  done
} > "$work/first-part"

for signal in INT TERM HUP; do
  folder=$work/$signal
  mkdir "$folder"
  mkfifo "$folder/INPUT.DAT"
  printf 'OLD LISTING\r\n' > "$folder/TUBNET_CONTROL.LST"
  (cd "$folder" && exec "$tubnet") &
  pid=$!
  exec 3>"$folder/INPUT.DAT"
  cat "$work/first-part" >&3
  # The listing's temporary file, once it is there.
  for _ in $(seq 100); do
    compgen -G "$folder/*.TMP" >/dev/null && break
    sleep 0.05
  done
  compgen -G "$folder/*.TMP" >/dev/null || fail "$signal: no temporary file to leave behind"
  kill -s "$signal" $pid
  wait $pid
  status=$?
  exec 3>&-
  [ $status = $((128 + $(kill -l "$signal"))) ] || fail "$signal: exit status $status"
  left=$(cd "$folder" && ls)
  [ "$left" = $'INPUT.DAT\nTUBNET_CONTROL.LST' ] || fail "$signal: the folder holds $left"
  [ "$(cat "$folder/TUBNET_CONTROL.LST")" = $'OLD LISTING\r' ] || fail "$signal: the older listing changed"
  echo "checked: $signal"
done
# A signal that the run was started to ignore (nohup) stays ignored: the run
# goes on, and ends when its input does, as a run that reads a cut file.
folder=$work/ignored
mkdir "$folder"
mkfifo "$folder/INPUT.DAT"
(cd "$folder" && trap '' HUP && exec "$tubnet" 2>"$work/ignored-console") &
pid=$!
exec 3>"$folder/INPUT.DAT"
cat "$work/first-part" >&3
sleep 0.5
kill -s HUP $pid
sleep 0.2
kill -0 $pid 2>/dev/null || fail "HUP ignored: the run ended by it"
exec 3>&-
wait $pid
status=$?
[ $status = 1 ] || fail "HUP ignored: exit status $status, expected 1 for the cut input"
grep -q "INPUT.DAT: the file ends before" "$work/ignored-console" ||
  fail "HUP ignored: $(cat "$work/ignored-console")"
echo "checked: HUP ignored"
[ $failures = 0 ]
