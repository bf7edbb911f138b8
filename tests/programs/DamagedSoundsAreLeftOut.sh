# A sound or a track that is not what was built is never decoded: the game starts, plays on without it, and quits when
# asked. Given two more arguments, a file of the content and a number of seeds, it tries that many damaged copies of
# the file. That is for scripts/soak.
source "$(dirname "$0")/common.sh"
own_content
log=$scratch/log

# plays FILE HOW runs the game for some seconds in which the first track begins, and then ends it.
plays() {
    SDL_VIDEODRIVER=offscreen "$scratch/hexpop" --size 90x160 2>"$log" &
    local game=$! status=0 tenths
    sleep "${SECONDS_PLAYED:-4}"
    kill -TERM $game 2>/dev/null || true
    for ((tenths = 0; tenths < 100; tenths++)); do
        kill -0 $game 2>/dev/null || break
        sleep 0.1
    done
    ((tenths < 100)) || fail "$1 ($2) kept the game from quitting: $(tail -n 5 "$log")"
    wait $game || status=$?
    ((status == 0)) || fail "$1 ($2) ended the game with $status: $(tail -n 5 "$log")"
    grep -qF "content/$1" "$log" || fail "$1 ($2) was not named: $(tail -n 5 "$log")"
}

# damage FILE SEED changes 17 bytes of a built file and mends its pages' checksums.
damage() {
    rm "$scratch/content/$1"
    perl "$(dirname "$0")/damage-ogg.pl" "$2" 17 <"$built/$1" >"$scratch/content/$1"
}
mend() { ln -sf "$built/$1" "$scratch/content/$1"; }

if (($# == 3)); then
    for ((seed = 0; seed < $3; seed++)); do
        damage "$2" $seed
        plays "$2" "seed $seed"
    done
    echo "$3 damaged copies of $2 were left out"
    exit
fi

# These copies of the menu's track have each been seen to stop a decoder dead.
for seed in 16 77; do
    damage music/Menu.ogg $seed
    plays music/Menu.ogg "seed $seed"
done
mend music/Menu.ogg

# Junk after a track, without bounds, is not waited for.
rm "$scratch/content/music/Menu.ogg"
cp "$built/music/Menu.ogg" "$scratch/content/music"
truncate -s +1G "$scratch/content/music/Menu.ogg"
plays music/Menu.ogg "a long tail"
