source "$(dirname "$0")/common.sh"

save=$scratch/save
play() { "$@" "$build/hexpop-autoplay" --data-dir "$save" --level tutorial-1 --coins 5 2>&1; }

# Permissions bind root too, once it has given up the right to override them.
read_only() {
    chmod -R a-w "$save"
    ((EUID != 0)) || set -- setpriv --bounding-set=-dac_override --inh-caps=-dac_override "$@"
    "$@" || true
    chmod -R u+w "$save"
}
disk_full() (
    trap '' XFSZ
    ulimit -f 0
    "$@" || true
)

play >/dev/null
cp -r "$save" "$scratch/before"
for trouble in read_only disk_full; do
    output=$(play $trouble)
    line=$(tail -n 1 <<<"$output")
    [[ $line == *'"stuck":0}' ]] && (($(field levels "$line") == 1)) || fail "$trouble stopped the game: $output"
    # Once while playing, and what was lost once more on quitting.
    [[ $(grep -c "^exception: .*Cannot write $save/GameSettings.zs" <<<"$output") == 1 ]] ||
        fail "$trouble was told as: $output"
    grep -q "The progress since the last save is lost. Cannot write $save/GameSettings.zs" <<<"$output" ||
        fail "the loss on quitting was not told: $output"
    # The prefs may add a line of their own.
    (($(field errors "$line") <= 3)) || fail "$trouble flooded the log: $output"
    diff -r "$scratch/before" "$save" || fail "$trouble damaged the save"
done
