#!/usr/bin/env bash
# Checks that every C++ file of the project is as clang-format 14, Debian 12's,
# writes it by .clang-format; another version formats some lines otherwise.
#
#   tests/check_format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
version=$("$format" --version 2>/dev/null || true)
case $version in
*" version 14."*) ;;
*)
  echo "check_format: needs clang-format 14 (Debian 12's clang-format), found: ${version:-none}" >&2
  exit 1
  ;;
esac
find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 "$format" --dry-run --Werror
echo "checked: the format of $(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) | wc -l) files"
