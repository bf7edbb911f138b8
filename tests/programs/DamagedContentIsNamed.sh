# Given two more arguments K and N, it tries every Nth content file from the Kth on, in every way. That is for
# scripts/soak.
source "$(dirname "$0")/common.sh"

own_content
log=$scratch/log

# damage HOW FILE. Whole lines of YAML still parse, and the others keep the size or grow.
damage() {
    local size
    size=$(stat -c %s "$built/$2")
    rm "$scratch/content/$2"
    case $1 in
    empty) : ;;
    half) head -c $((size / 2)) "$built/$2" ;;
    lines) head -n $(($(wc -l <"$built/$2") / 2)) "$built/$2" ;;
    flipped)
        head -c $((size / 2)) "$built/$2"
        printf "$(printf '\\%03o' $(($(od -An -tu1 -j $((size / 2)) -N 1 "$built/$2") ^ 4)))"
        tail -c +$((size / 2 + 2)) "$built/$2"
        ;;
    zeros) head -c "$size" /dev/zero ;;
    longer) cat "$built/$2" && echo "{" ;;
    nested) head -c 200000 /dev/zero | tr '\0' '{' ;;
    # One letter of the pass phrase of saves.
    phrase) sed 's/Tn4kVb/Tn4kVc/' "$built/$2" ;;
    missing) return ;;
    esac >"$scratch/content/$2"
}
mend() { ln -sf "$built/$1" "$scratch/content/$1"; }

# start FILE... runs the game itself. It must name the files, and either refuse in one line or start the tutorial.
start() {
    rm -rf "$XDG_DATA_HOME"
    : >"$log"
    SDL_VIDEODRIVER=offscreen "$scratch/hexpop" --size 90x160 --verbose 2>"$log" &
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
        for how in missing half flipped zeros longer $([[ $file == *.yaml ]] && echo empty lines) \
            $([[ $file == *.zs || $file == *.json ]] && echo nested); do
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

# A save that was read with another pass phrase would be set aside as damaged, by either program.
play --data-dir "$scratch/save" --level tutorial-1
cp -r "$scratch/save" "$scratch/before"
for how in lines phrase; do
    damage $how config.yaml
    for program in hexpop hexpop-autoplay; do
        SDL_VIDEODRIVER=offscreen timeout 60 "$scratch/$program" --data-dir "$scratch/save" 2>"$log" &&
            fail "$program used config.yaml with $how"
        [[ $(wc -l <"$log") == 1 ]] && grep -qF content/config.yaml "$log" || fail "$how was told as: $(cat "$log")"
        diff -r "$scratch/before" "$scratch/save" || fail "$program touched the save"
    done
done
mend config.yaml

for case in "lines config.yaml" "lines scenes/main/20-menu.yaml" "half Data/Store.zs" "zeros Data/Store.zs" \
    "zeros Data/ItemColor.zs" "flipped Data/LevelContent.zs" "nested Data/LevelContent.zs" \
    "longer Levels/LevelsPreview.json" "flipped templates/field/gun.yaml" "zeros templates/level/session.yaml" \
    "flipped templates/ui/basics.yaml" "missing Levels/LevelsPreview.json" "half fonts/Comfortaa-Bold.ttf" \
    "half index.txt"; do
    damage $case
    start "${case#* }" && fail "the game started with $case"
    mend "${case#* }"
done

# The game can do without these, all at once.
cut=(sprites/brand/app-icon.svg $(cd "$built" && echo music/* sprites/bubbles/*) fonts/wqy-microhei.ttc)
spoilt=(sprites/brand/logo.svg Levels/level_tutorial-3.json Languages/German.json)
lost=($(cd "$built" && echo sounds/* sprites/ui/*) Languages/English.json Levels/level_tutorial-2.json)
for file in "${cut[@]}"; do damage half "$file"; done
for file in "${lost[@]}"; do damage missing "$file"; done
for file in "${spoilt[@]}"; do damage flipped "$file"; done
start "${cut[@]}" "${lost[@]}" "${spoilt[@]}" || fail "the game refused to start: $(cat "$log")"
play
