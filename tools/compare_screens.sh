#!/usr/bin/env bash
# Draws the screens a player sees first with two builds of the game and compares them pixel for pixel.
# Usage: tools/compare_screens.sh OLD_KERFEL NEW_KERFEL [OUT_DIR]
# Build the old binary from an earlier commit (git worktree add /tmp/old REV && make -C /tmp/old build).
set -euo pipefail
old=$1
new=$2
out=${3:-$(mktemp -d)}
mkdir -p "$out/old" "$out/new"

scene() {
  local name=$1 flags=$2 script=$3
  printf '%b\n' "$script" >"$out/$name.txt"
  for side in old new; do
    local binary=$old
    [[ $side == new ]] && binary=$new
    rm -f "$out/$side/$name.db"
    # shellcheck disable=SC2086
    "$binary" --headless $flags --profile "$out/$side/$name.db" --script "$out/$name.txt" \
      --screenshot "$out/$side/$name.png" >/dev/null
  done
}

scene loading "--loading-screen" "frames 40"
for mode in MoveTheBox CollectAllStar DestroyTheShapes; do
  scene "level1_$mode" "" "start $mode 1\nwait 1"
done
scene result "" "swipe -0.55 1.6 -0.55 0.4\nwait 7\nexpect won true"
scene mode_list "" "wait 2\nkey back\nwait 2\nexpect screen \"Mode List\""

different=0
for picture in "$out"/old/*.png; do
  name=$(basename "$picture")
  if cmp -s "$picture" "$out/new/$name"; then
    echo "same       $name"
  else
    echo "DIFFERENT  $name"
    different=1
  fi
done
echo "pictures in $out"
exit $different
