#!/usr/bin/env bash
# Runs clang-tidy's checks of .clang-tidy over the sources of src/ built in
# BUILD_DIR (its compile_commands.json); any finding fails. The files of
# Windows are left out, as this build does not compile them.
#
#   tests/check_tidy.sh BUILD_DIR
set -euo pipefail
build=$1
cd "$(dirname "$0")/.."
command -v clang-tidy >/dev/null || { echo "check_tidy: needs clang-tidy" >&2; exit 1; }
find src -name '*.cpp' ! -name '*-win32.cpp' -print0 | sort -z |
  xargs -0 -P "$(nproc)" -n 8 clang-tidy -p "$build" --quiet 2>/dev/null
echo "checked: clang-tidy over src/"
