# The other figures are times and sizes, which mean nothing in a debug build.
source "$(dirname "$0")/common.sh"

line=$("$build/hexpop-bench" --short | tail -n 1)
echo "$line"
keys=$(sed -E 's/:[0-9.]+//g' <<<"$line")
[[ $keys == '{"frame_small","frame_tall","worst_frame","first_avalanche","build_growth","draw_calls","memory_growth"}' ]] ||
    fail "the last line is not the seven figures"
calls=$(field draw_calls "$line")
((calls >= 1 && calls <= 30)) || fail "a full stage takes $calls draw calls"
