source "$(dirname "$0")/common.sh"
unset DISPLAY

# refuses WORDS COMMAND... expects a failure with one line on stderr that has those words.
refuses() {
    local words=$1
    shift
    timeout 60 "$@" 2>"$scratch/stderr" && fail "$* went ahead"
    [[ $(wc -l <"$scratch/stderr") == 1 ]] && grep -q -- "$words" "$scratch/stderr" ||
        fail "$* said: $(cat "$scratch/stderr")"
}

[[ $("$build/hexpop" --help) == *--data-dir* ]] || fail "no help"
[[ $("$build/hexpop" --version) =~ ^Hexpop\ [0-9]+\.[0-9]+ ]] || fail "no version"

refuses --frobnicate "$build/hexpop" --frobnicate
refuses --size "$build/hexpop" --size 0x960
refuses --services "$build/hexpop" --services real
refuses display "$build/hexpop"
refuses "--data-dir: needs the name of a folder" "$build/hexpop" --data-dir ''
: >"$scratch/file"
# Such as a folder on a drive that is not mounted.
ln -s /nowhere "$scratch/unmounted"
for services in offline sandbox; do
    refuses "since $scratch/file is a file" env SDL_VIDEODRIVER=offscreen "$build/hexpop" --data-dir "$scratch/file" \
        --services $services
    refuses "The data folder $scratch/unmounted cannot be made, since $scratch/unmounted is a link to nothing" \
        env SDL_VIDEODRIVER=offscreen "$build/hexpop" --data-dir "$scratch/unmounted" --services $services
done

mkdir "$scratch/bin"
cp "$build/hexpop" "$scratch/bin"
refuses "content folder" "$scratch/bin/hexpop"
