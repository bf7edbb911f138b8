source "$(dirname "$0")/common.sh"

play() { "$build/hexpop-autoplay" --data-dir "$scratch/save" --max-levels 1 --seed "$1" | tail -n 1; }

# A session is not left while the tutorial plays, so the first run clears all four of its levels.
first=$(play 1)
echo "$first"
(($(field levels "$first") >= 4)) || fail "the tutorial was not finished"
(($(field shots "$first") < 20)) || fail "the tutorial left no shot to spare"

second=$(play 2)
echo "$second"
(($(field levels "$second") <= 1)) || fail "the tutorial played again"
