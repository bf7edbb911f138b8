# A save that exists but cannot be read is no damage: the game says why in one line and leaves it as it is. Neither a
# pipe nor a device in the place of a file holds up the start. Given one more argument N, it tries N saves damaged at
# random, for scripts/soak.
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

if (($# == 2)); then
    play --coins 1524 >/dev/null
    cp "$save/GameSettings.zs" "$scratch/sound"
    kept=0
    for ((round = 0; round < $2; round++)); do
        rm -rf "$save"
        mkdir "$save"
        cp "$scratch/sound" "$save/GameSettings.zs"
        spoil "$save/GameSettings.zs" $((round % 4 + 1))
        line=$(play) || true
        (($(field levels "$line") == 1)) || fail "round $round stopped the game: $(cat "$scratch/stderr")"
        grep -qP '[^\t\x20-\x7e]' "$scratch/stderr" && fail "round $round logged noise: $(cat "$scratch/stderr")"
        [[ -f $save/GameSettings.zs.bad ]] && kept=$((kept + 1))
    done
    echo "Of $2 damaged saves, $kept were kept aside and the rest read as sound"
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
