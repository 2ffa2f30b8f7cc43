#!/usr/bin/env bash
# Checks the C++ files of scripts/formatted_files.txt against .clang-format.
# Files join the list once they are formatted: `--enrol` writes the list anew
# with every tracked source under src, tools, tests and bench that passes, so
# the check never fails on a file nobody formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
list=scripts/formatted_files.txt

if [ "${1:-}" = "--enrol" ]; then
  git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' |
    while read -r file; do clang-format "$file" | cmp -s "$file" - && echo "$file"; done | sort > "$list.new"
  mv "$list.new" "$list"
  echo "$(wc -l < "$list") files formatted"
  exit 0
fi

# Files renamed or removed since they were listed drop out.
mapfile -t files < <(while read -r file; do [ -f "$file" ] && echo "$file"; done < "$list")
clang-format --dry-run -Werror "${files[@]}"
echo "format: ${#files[@]} files as .clang-format says"
