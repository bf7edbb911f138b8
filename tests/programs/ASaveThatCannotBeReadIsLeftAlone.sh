# A save that exists but cannot be read is no damage: the game says why in one line and leaves it as it is. Neither a
# pipe nor a device in the place of a file holds up the start.
source "$(dirname "$0")/common.sh"

save=$scratch/save
# Root reads any file, unless it gives up the rights to.
((EUID != 0)) || unprivileged=(setpriv --bounding-set=-dac_override,-dac_read_search
    --inh-caps=-dac_override,-dac_read_search)

# start PROGRAM prints the last line of a level of the tutorial played on the save. A pipe must not keep it waiting.
start() {
    local program=$1
    shift
    SDL_VIDEODRIVER=offscreen timeout 60 "${unprivileged[@]}" "$build/$program" --data-dir "$save" "$@" \
        2>"$scratch/stderr" | tail -n 1
    local status=${PIPESTATUS[0]}
    ((status != 124)) || fail "$program waited for ever: $(cat "$scratch/stderr")"
    return "$status"
}
play() { start hexpop-autoplay --level tutorial-1 "$@"; }

# refused WORDS: the last start said so in one line, and set nothing aside.
refused() {
    [[ $(wc -l <"$scratch/stderr") == 1 ]] && grep -q -- "$1" "$scratch/stderr" ||
        fail "$1 was told as: $(cat "$scratch/stderr")"
    [[ ! -e $save/GameSettings.zs.bad ]] || fail "the save was set aside"
}

# spoil FILE COUNT changes bytes of the file at random.
spoil() {
    local size
    size=$(stat -c %s "$1")
    for ((byte = 0; byte < $2; byte++)); do
        printf "$(printf '\\%03o' $((RANDOM % 256)))" |
            dd of="$1" bs=1 seek=$(((RANDOM << 15 | RANDOM) % size)) conv=notrunc status=none
    done
}

# edit FILE puts numbers of every size into the profile, as a player with a text editor might.
edit() {
    # The key and the vector that the pass phrase of saves gives.
    local cipher=(openssl enc -aes-256-cbc -base64 -A -K 029484f41f785b185839fc9366cb91a6857488e1492b5a274627511b19406b50
        -iv 94ccc852498ad2e59fff9eac54a51128) numbers=(-2147483648 -500 -7 -1 0 1 3 5 6 999999 2147483647)
    "${cipher[@]}" -d -in "$1" | sed -E "$(for key in bestScore coins playCount rateUsCount InitialCharge \
        BubblesPerLevel Reflections ExtraBubbles Super Booster Task Life; do
        echo "s/\"$key\":\"[^\"]*\"/\"$key\":\"${numbers[RANDOM % ${#numbers[@]}]}\"/;"
    done)" | "${cipher[@]}" -out "$1.edited"
    mv "$1.edited" "$1"
}

# With three more arguments, "damaged N SEED" or "edited N SEED", it plays on N saves spoilt at random, for scripts/soak.
if (($# == 4)); then
    RANDOM=$4
    play --coins 1524 >/dev/null
    cp "$save/GameSettings.zs" "$scratch/sound"
    kept=0
    for ((round = 0; round < $3; round++)); do
        cp "$scratch/sound" "$save/GameSettings.zs"
        rm -f "$save"/GameSettings.zs.bad*
        case $2 in
        damaged) spoil "$save/GameSettings.zs" $((round % 4 + 1)) ;;
        edited) edit "$save/GameSettings.zs" ;;
        esac
        line=$(start hexpop-autoplay --sessions 2 --max-levels 2 --skip-tutorial) || true
        [[ $line == *'"stuck":0}' ]] || fail "round $round stopped the game: $(tail -n 5 "$scratch/stderr")"
        grep -qP '[^\t\x20-\x7e]' "$scratch/stderr" && fail "round $round logged noise: $(cat "$scratch/stderr")"
        [[ -f $save/GameSettings.zs.bad ]] && kept=$((kept + 1))
    done
    echo "Of $3 $2 saves, $kept were kept aside as damaged, and every one was played on"
    exit
fi

play --coins 1524 >/dev/null
cp -r "$save" "$scratch/before"

chmod 000 "$save/GameSettings.zs"
for program in hexpop-autoplay hexpop; do
    start $program && fail "$program started on a save that it cannot read"
    refused "$save/GameSettings.zs: Permission denied"
done
chmod 600 "$save/GameSettings.zs"
diff -r "$scratch/before" "$save" || fail "the save was changed"

mv "$save/GameSettings.zs" "$scratch/GameSettings.zs"
for link in /dev/zero "$scratch/pipe"; do
    [[ -e $scratch/pipe ]] || mkfifo "$scratch/pipe"
    ln -s $link "$save/GameSettings.zs"
    play && fail "the game started on $link"
    refused "$save/GameSettings.zs, which is not a regular file"
    [[ -L $save/GameSettings.zs ]] || fail "$link was replaced"
    rm "$save/GameSettings.zs"
done
mv "$scratch/GameSettings.zs" "$save/GameSettings.zs"

# These cost a line and no more.
for file in prefs.yaml User.zs; do
    for link in /dev/urandom "$scratch/pipe"; do
        mv "$save/$file" "$scratch/$file" 2>/dev/null || true
        ln -s $link "$save/$file"
        line=$(play) || true
        (($(field levels "$line") == 1)) || fail "$file as $link stopped the game: $(cat "$scratch/stderr")"
        grep -q "$save/$file" "$scratch/stderr" || fail "$file as $link was not named: $(cat "$scratch/stderr")"
        rm -f "$save/$file"
        mv "$scratch/$file" "$save/$file" 2>/dev/null || true
    done
done

# A save far larger than any real one is damaged, and is not read to find out.
truncate -s 64G "$save/GameSettings.zs"
line=$(play) || true
(($(field levels "$line") == 1)) || fail "a huge save stopped the game: $(cat "$scratch/stderr")"
[[ $(stat -c %s "$save/GameSettings.zs.bad") == $((64 << 30)) ]] || fail "the huge save was not kept aside"
