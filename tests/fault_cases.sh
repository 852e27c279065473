#!/usr/bin/env bash
# Runs tubnet where the file system fails it: a read-only folder, a full disk,
# INPUT.DAT being a folder, output names taken by folders. Each run must end
# with exit status 1, one line on the console naming the file and the
# problem, no new or half-written file, and older files left as they were.
#
#   tests/fault_cases.sh PATH_TO_TUBNET
set -u
failures=0
# A copy in a folder that every user may enter, since one case runs as nobody.
bin_folder=$(mktemp -d)
chmod 755 "$bin_folder"
cp "$1" "$bin_folder/tubnet"
tubnet=$bin_folder/tubnet
trap 'rm -rf "$bin_folder"' EXIT
model=$'1 3\n1\nTOP\n100\nBOTTOM\n0\nPLANE\n50 50 50\n'

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# check NAME EXPECTED_CONSOLE FOLDER: runs tubnet in FOLDER (via $runner, if
# set) and compares the status and console; the folder's files are listed
# before and after and must not change.
check() {
  local name=$1 expected=$2 folder=$3
  local before after console status
  before=$(cd "$folder" && find . -mindepth 1 | sort | xargs -r md5sum 2>/dev/null; find . | sort)
  console=$(cd "$folder" && ${runner:-} "$tubnet" 2>&1)
  status=$?
  after=$(cd "$folder" && find . -mindepth 1 | sort | xargs -r md5sum 2>/dev/null; find . | sort)
  [ "$status" = 1 ] || fail "$name: exit status $status, expected 1"
  [ "$console" = "$expected" ] || fail "$name: console '$console', expected '$expected'"
  [ "$before" = "$after" ] || fail "$name: the folder changed:"$'\n'"$before"$'\n'"---"$'\n'"$after"
  echo "checked: $name"
}

new_folder() {
  local folder
  folder=$(mktemp -d)
  chmod 755 "$folder"
  printf '%s' "$model" > "$folder/INPUT.DAT"
  printf 'OLD LISTING\r\n' > "$folder/TUBNET_CONTROL.LST"
  echo "$folder"
}

# A read-only folder. Root may write anywhere, so root runs tubnet as nobody.
folder=$(new_folder)
chmod 555 "$folder"
runner=""
if [ "$(id -u)" = 0 ]; then
  runner="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
if [ "$(id -u)" != 0 ] || command -v setpriv >/dev/null; then
  check "read-only folder" "TUBNET_CONTROL.LST: cannot create (Permission denied)" "$folder"
else
  echo "skipped: read-only folder (no setpriv to drop root)"
fi
runner=""
chmod 755 "$folder"
rm -rf "$folder"

# A full disk: a file-size limit of 1 KiB. The signal that the limit sends
# would kill the process; tubnet ignores it, so that the write fails with an
# error.
folder=$(new_folder)
console=$(cd "$folder" && bash -c 'ulimit -f 1; exec "$0"' "$tubnet" 2>&1)
status=$?
[ "$status" = 1 ] || fail "full disk: exit status $status, expected 1"
[ "$console" = "TUBNET_CONTROL.LST: cannot write (File too large)" ] ||
  fail "full disk: console '$console'"
[ "$(cat "$folder/TUBNET_CONTROL.LST")" = $'OLD LISTING\r' ] || fail "full disk: old listing changed"
[ "$(ls "$folder")" = $'INPUT.DAT\nTUBNET_CONTROL.LST' ] || fail "full disk: files left: $(ls "$folder")"
echo "checked: full disk"
runner=""
rm -rf "$folder"

# INPUT.DAT is a folder.
folder=$(new_folder)
rm "$folder/INPUT.DAT"
mkdir "$folder/INPUT.DAT"
check "INPUT.DAT a folder" "INPUT.DAT: cannot read (Is a directory)" "$folder"
rm -rf "$folder"

# The listing's name is taken by a folder: the finished listing cannot replace it.
folder=$(new_folder)
rm "$folder/TUBNET_CONTROL.LST"
mkdir "$folder/TUBNET_CONTROL.LST"
check "listing name taken by a folder" \
  "TUBNET_CONTROL.LST: cannot replace the file (Is a directory)" "$folder"
rm -rf "$folder"

# The error file's name is taken by a folder.
folder=$(new_folder)
printf '1 1\n1 2\n' > "$folder/INPUT.DAT"
mkdir "$folder/TUBNET_ERROR.LST"
check "error file name taken by a folder" \
  "TUBNET_ERROR.LST: cannot replace the file (Is a directory)" "$folder"
rm -rf "$folder"

[ "$failures" = 0 ] && echo "all fault cases passed"
exit $((failures > 0))
