# Given two more arguments K and N, it tries every Nth content file from the Kth on, in every way. That is for
# scripts/soak.
source "$(dirname "$0")/common.sh"

# The programs look for the content beside themselves.
for program in hexpop hexpop-autoplay; do
    ln "$build/$program" "$scratch" 2>/dev/null || cp "$build/$program" "$scratch"
done
built=$(realpath "$build/content")
cp -rs "$built" "$scratch/content"
log=$scratch/log

# damage HOW FILE. Whole lines of YAML still parse.
damage() {
    rm "$scratch/content/$2"
    case $1 in
    empty) : ;;
    half) head -c $(($(stat -c %s "$built/$2") / 2)) "$built/$2" ;;
    lines) head -n $(($(wc -l <"$built/$2") / 2)) "$built/$2" ;;
    missing) return ;;
    esac >"$scratch/content/$2"
}
mend() { ln -sf "$built/$1" "$scratch/content/$1"; }

# start FILE... runs the game itself. It must name the files, and either refuse in one line or start the tutorial.
start() {
    rm -rf "$XDG_DATA_HOME"
    : >"$log"
    SDL_VIDEODRIVER=offscreen "$scratch/hexpop" --size 90x160 2>"$log" &
    local game=$! status=0 file
    for ((tenths = 0; tenths < 1200; tenths++)); do
        grep -q '^PlayCount' "$log" && kill -TERM $game && break
        kill -0 $game 2>/dev/null || break
        sleep 0.1
    done
    ((tenths < 1200)) || fail "$* kept the game loading: $(cat "$log")"
    wait $game || status=$?

    ((status == 0)) || [[ $status == 1 && $(wc -l <"$log") == 1 ]] || fail "$* ended with $status: $(cat "$log")"
    for file; do
        grep -qF "content/$file" "$log" || fail "$file was not named: $(cat "$log")"
    done
    return $status
}

# play ARGUMENTS... fails unless a new player gets through a session.
play() {
    local line
    line=$("$scratch/hexpop-autoplay" --max-levels 1 "$@" 2>"$log" | tail -n 1) || true
    [[ $line == *'"stuck":0}' ]] || fail "${file:-} ($*) gave '$line': $(tail -n 20 "$log")"
}

if (($# == 3)); then
    refused=0 played=0
    for file in $(cd "$built" && find . -type f ! -name '.*' -printf '%P\n' | sort | sed -n "$2~$3p"); do
        for how in missing half $([[ $file == *.yaml ]] && echo empty lines); do
            damage $how "$file"
            if start "$file"; then
                level=${file#Levels/level_}
                [[ $file == Levels/level_* ]] && play --level "${level%.json}"
                [[ $file == Levels/level_tutorial* || $file == Languages/* ]] && play
                played=$((played + 1))
            else
                refused=$((refused + 1))
            fi
            mend "$file"
        done
    done
    echo "$refused starts were refused, and $played went on"
    exit
fi

# A save that was read with half a pass phrase would be set aside as damaged.
play --data-dir "$scratch/save" --level tutorial-1
cp -r "$scratch/save" "$scratch/before"
rm "$scratch/content/config.yaml"
head -c $(($(grep -b settingsPhrase "$built/config.yaml" | cut -d : -f 1) + 25)) "$built/config.yaml" >"$scratch/content/config.yaml"
SDL_VIDEODRIVER=offscreen timeout 60 "$scratch/hexpop" --data-dir "$scratch/save" 2>"$log" && fail "half a phrase was used"
diff -r "$scratch/before" "$scratch/save" || fail "the save was touched"

for case in "missing config.yaml" "lines config.yaml" "lines scenes/main/20-menu.yaml" "half Data/Store.zs" \
    "missing Levels/LevelsPreview.json" "half fonts/Comfortaa-Bold.ttf" "half index.txt"; do
    damage $case
    start "${case#* }" && fail "the game started with $case"
    mend "${case#* }"
done

# The game can do without these, all at once.
cut=(sprites/brand/app-icon.svg $(cd "$built" && echo music/* sprites/bubbles/*) fonts/wqy-microhei.ttc)
lost=($(cd "$built" && echo sounds/* sprites/ui/*) Languages/English.json Levels/level_tutorial-2.json)
for file in "${cut[@]}"; do damage half "$file"; done
for file in "${lost[@]}"; do damage missing "$file"; done
start "${cut[@]}" "${lost[@]}" || fail "the game refused to start: $(cat "$log")"
play
