source "$(dirname "$0")/common.sh"

play() { "$build/hexpop-autoplay" --skip-tutorial --sessions 2 --max-levels 2 --seed "$1" >"$scratch/$2"; }
play 7 first &
first=$!
play 7 again &
again=$!
play 8 other
wait $first
wait $again

line=$(tail -n 1 "$scratch/first")
echo "$line"
cmp "$scratch/first" "$scratch/again" || fail "the same seed played differently"
cmp -s "$scratch/first" "$scratch/other" && fail "the seed makes no difference"
(($(field levels "$line") > 0 && $(field coins "$line") > 0)) || fail "no level was cleared"
