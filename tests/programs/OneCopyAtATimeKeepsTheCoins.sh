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

# race NAME DELAY starts a robot after DELAY seconds, and writes when it began and ended, and how.
race() {
    sleep "$2"
    local began status=0
    began=$(date +%s.%N)
    robot --seed $RANDOM >/dev/null 2>"$scratch/$1.log" || status=$?
    echo "$began $(date +%s.%N) $status" >"$scratch/$1"
}

# Given two more arguments, a number of rounds and a seed, it starts two robots in each round, at random moments, and
# does nothing else. That is for scripts/soak.
if (($# == 3)); then
    RANDOM=$3
    refused=0
    for ((round = 0; round < $2; round++)); do
        race one 0 &
        race two "$((RANDOM % 40)).$((RANDOM % 10))e-1" &
        wait
        read -r began1 ended1 status1 <"$scratch/one"
        read -r began2 ended2 status2 <"$scratch/two"
        for name in one two; do
            [[ $(wc -l <"$scratch/$name.log") == 1 && $(<"$scratch/$name.log") == *" is in use by "* ]] ||
                [[ $(tail -n 1 "$scratch/$name") == *" 0" ]] || fail "round $round: $(cat "$scratch/$name.log")"
        done
        if ((status1 == 0 && status2 == 0)); then
            awk "BEGIN { exit !($ended1 < $began2 || $ended2 < $began1) }" || fail "round $round: both played at once"
        else
            refused=$((refused + 1))
        fi
    done
    echo "Of $2 rounds of two robots, $refused kept one out"
    exit
fi

robot >/dev/null 2>&1 || fail "the first session did not play"
# The lock is the only sign of a copy that is needed, and this holder leaves the folder as it is.
flock --no-fork "$folder/.lock" sleep 600 &
holder=$!
until held; do sleep 0.1; done
kept_out robot
kept_out robot --services sandbox
kept_out env SDL_VIDEODRIVER=offscreen "$build/hexpop" --data-dir "$folder/."
# A lock needs no more than reading, so a lock file left read-only, as a backup tool may leave it, keeps a player out
# all the same. Root passes over file modes unless it gives up the rights to.
chmod a-w "$folder/.lock"
((EUID != 0)) || player=(setpriv --bounding-set=-dac_override,-dac_read_search --inh-caps=-dac_override,-dac_read_search)
kept_out "${player[@]}" "$build/hexpop-autoplay" --data-dir "$folder" --skip-tutorial --max-levels 1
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
