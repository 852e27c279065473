#!/bin/sh
# Starts a Wine server that stays until `wineserver -k`, so that each case
# under Wine starts in a fraction of a second instead of several seconds.
#   tests/start-wine.sh WINE WINESERVER
set -e
wine=$1
wineserver=$2
# Nothing of what stays may hold the test's output open, or the test never ends.
exec </dev/null >/dev/null 2>&1
"$wineserver" -k || true
# The first start makes the build's Wine folder if need be; then its server ends, and
# the one started next stays.
"$wine" cmd /c exit
"$wineserver" -w
"$wineserver" -p
"$wine" cmd /c exit
