# Two copies on one data folder would each write their own coins over the other's: the second to start refuses, in one
# line that names the folder, before it reads or writes anything there.
source "$(dirname "$0")/common.sh"
folder=$scratch/save
# held tells whether a process holds the folder, without taking it for a moment as `flock -n` would.
held() { grep -q ":$(stat -c %i "$folder/.lock") " /proc/locks; }
robot() { "$build/hexpop-autoplay" --data-dir "$folder" --skip-tutorial --max-levels 1 "$@"; }

# kept_out COMMAND... expects the refusal, and the folder as it was.
kept_out() {
    local before
    before=$(cd "$folder" && find . -printf '%p %s %T@\n' | sort)
    "$@" >/dev/null 2>"$scratch/stderr" && fail "$* went ahead beside another copy"
    [[ $(wc -l <"$scratch/stderr") == 1 && $(<"$scratch/stderr") == *"data folder $folder"*" is in use"* ]] ||
        fail "$* said: $(cat "$scratch/stderr")"
    [[ $(cd "$folder" && find . -printf '%p %s %T@\n' | sort) == "$before" ]] || fail "$* touched the folder"
}

robot >/dev/null 2>&1 || fail "the first session did not play"
# The lock is the only sign of a copy that is needed, and this holder leaves the folder as it is.
flock --no-fork "$folder/.lock" sleep 600 &
holder=$!
until held; do sleep 0.1; done
kept_out robot
kept_out robot --services sandbox
kept_out env SDL_VIDEODRIVER=offscreen "$build/hexpop" --data-dir "$folder/."
kill $holder
wait $holder || true

# The game holds it while it runs, and the robot after it.
SDL_VIDEODRIVER=offscreen "$build/hexpop" --data-dir "$folder" --size 90x160 2>"$scratch/game" &
game=$!
until held; do
    kill -0 $game 2>/dev/null || fail "the game ended: $(cat "$scratch/game")"
    sleep 0.1
done
robot 2>"$scratch/stderr" && fail "a robot played beside the game"
grep -qF "The data folder $folder is in use" "$scratch/stderr" || fail "the robot said: $(cat "$scratch/stderr")"
kill -TERM $game || fail "the game ended: $(cat "$scratch/game")"
# It may not have its handlers for signals yet.
wait $game || true
robot >/dev/null 2>&1 || fail "the folder was kept after the game"

# Of two robots started together, one plays.
robot >/dev/null 2>"$scratch/one" &
one=$!
robot >/dev/null 2>"$scratch/two" &
two=$!
status=0
wait $one || status=$((status + 1))
wait $two || status=$((status + 2))
((status == 1 || status == 2)) || fail "of two robots, $status: $(cat "$scratch/one" "$scratch/two")"
