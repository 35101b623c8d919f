#!/usr/bin/env bash
# Takes the screenshot of every script in scripts/ with one build of the game.
# Usage: docs/screens/take.sh KERFEL OUT_DIR
# A script whose first line reads "# returning" plays on the profile of a returning player with coins.
set -euo pipefail
kerfel=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
profiles=$(mktemp -d)
for script in "$here"/scripts/*.txt; do
  name=$(basename "$script" .txt)
  profile="$profiles/$name.db"
  flags=()
  if [[ $(head -n 1 "$script") == "# returning" ]]; then
    "$kerfel" profile set --profile "$profile" TotalUnlockedLevel_MoveTheBox --int 20 >/dev/null
    "$kerfel" profile set --profile "$profile" Mode_Unlock_MoveTheBox --int 1 >/dev/null
    "$kerfel" profile set --profile "$profile" Coin --int 1250 >/dev/null
    "$kerfel" profile set --profile "$profile" Gift_Progress --int 3 >/dev/null
  fi
  [[ $name == *loading* ]] && flags+=(--loading-screen)
  "$kerfel" --headless "${flags[@]}" --profile "$profile" --script "$script" --screenshot "$out/$name.png" \
    >"$profiles/$name.log" 2>&1 || echo "FAILED $name (see $profiles/$name.log)"
done
