[[ -n ${HEXPOP_OWN_DISPLAY:-} ]] || HEXPOP_OWN_DISPLAY=1 exec xvfb-run -a -s '-screen 0 800x1000x24' bash "$0" "$@"
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"

# The log is read for what the game did, which it prints only when asked to.
HEXPOP_VERBOSE=1 "$scratch/moved/bin/hexpop" --size 360x640 2>"$scratch/log" &
game=$!
# SDL replaces its first window when it makes the renderer, and xdotool fails on one that vanishes.
timeout 120 bash -c 'until grep -q OnLaunch "$0"; do sleep 0.2; done' "$scratch/log" || fail "no launch: $(cat "$scratch/log")"
window=$(timeout 60 xdotool search --sync --name '^Hexpop$' | head -n 1)

# The game opens in the tutorial, whose first level is cleared by shots straight up. That is reported in the log.
for ((attempt = 0; attempt < 150; attempt++)); do
    grep -q 'Level Complete' "$scratch/log" && break
    xdotool mousemove --window "$window" $((165 + attempt % 2 * 30)) 380 mousedown 1 sleep 0.4 mouseup 1 sleep 0.6
done
grep -q 'Level Complete' "$scratch/log" || fail "no level was cleared: $(cat "$scratch/log")"

kill -TERM $game
wait $game || fail "the game ended badly: $(cat "$scratch/log")"
grep -E '^(error|exception):' "$scratch/log" && fail "errors were logged"
[[ -s $XDG_DATA_HOME/hexpop/GameSettings.zs ]] || fail "nothing was saved"
