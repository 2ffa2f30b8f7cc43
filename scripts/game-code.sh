#!/usr/bin/env bash
# Game codes are columns of the rule table and run from 0 without gaps.
#   scripts/game-code.sh next           prints the first free code
#   scripts/game-code.sh move OLD NEW   gives game OLD the free code NEW: its source file,
#                                       `code =` line, rules page, chooser lists, pile tips
#                                       and the play scripts that name it by number
#   scripts/game-code.sh check          lists duplicate and missing codes
set -euo pipefail
cd "$(dirname "$0")/.."

codes() { sed -n 's/^code = \([0-9]*\).*/\1/p' data/games/[0-9]*.game | sort -n; }

case "${1:-}" in
  next)
    n=0
    while codes | grep -qx "$n"; do n=$((n + 1)); done
    echo "$n"
    ;;
  check)
    codes | uniq -d | sed 's/^/duplicate code /'
    last=$(codes | tail -1)
    for ((n = 0; n <= last; n++)); do codes | grep -qx "$n" || echo "missing code $n"; done
    ;;
  move)
    old=$2 new=$3
    src=$(grep -l "^code = $old\$" data/games/[0-9]*.game)
    [ "$(echo "$src" | wc -l)" = 1 ] || { echo "code $old is held by: $src" >&2; exit 1; }
    if codes | grep -qx "$new"; then echo "code $new is taken" >&2; exit 1; fi
    dest=data/games/$(printf '%04d' "$new")-${src#data/games/????-}
    git mv "$src" "$dest"
    sed -i "s/^code = $old\$/code = $new/" "$dest"
    git mv "data/help/$((3000 + old)).html" "data/help/$((3000 + new)).html"
    sed -i -E "/^(selected|original|children) =/ s/(^|[ =])$old( |\$)/\1$new\2/g" data/games/lists
    sed -i -E "s/^( *)$old( +[SWTFR])/\1$new\2/" data/pile-tips.txt
    for play in tests/play/*.play; do
      grep -q "^game $old\$" "$play" && sed -i "s/^game $old\$/game $new/" "$play"
    done
    echo "moved $old -> $new ($dest); look for other uses with: git grep -nw $old -- tests"
    ;;
  *)
    sed -n '2,7p' "$0"
    exit 2
    ;;
esac
