source "$(dirname "$0")/common.sh"
unset DISPLAY

# refuses WORDS COMMAND... expects a failure with one line on stderr that has those words.
refuses() {
    local words=$1
    shift
    "$@" 2>"$scratch/stderr" && fail "$* went ahead"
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
# Before the window and the sound device, which may have warnings of their own: here the sound system is the real one.
for services in offline sandbox; do
    refuses "since $scratch/file is a file" env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=offscreen "$build/hexpop" \
        --data-dir "$scratch/file" --services $services
done

# Every place where the content might be is named; a file is no content folder.
mkdir "$scratch/bin"
cp "$build/hexpop" "$scratch/bin"
: >"$scratch/bin/content"
# Where the standard folders put it.
installed=$scratch/share/hexpop/content
refuses "The content folder is missing: there is none at $scratch/bin/content nor at $installed" "$scratch/bin/hexpop"
mkdir -p "$(dirname "$installed")"
ln -s "$build/content" "$installed"
refuses "since $scratch/file is a file" env SDL_VIDEODRIVER=offscreen "$scratch/bin/hexpop" --data-dir "$scratch/file"
