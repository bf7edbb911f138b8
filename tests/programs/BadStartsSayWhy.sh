source "$(dirname "$0")/common.sh"
unset DISPLAY

# refuses WORDS COMMAND... expects a failure with one line on stderr that has those words.
refuses() {
    local words=$1
    shift
    timeout 60 "$@" 2>"$scratch/stderr" && fail "$* went ahead"
    [[ $(wc -l <"$scratch/stderr") == 1 ]] && grep -qF -- "$words" "$scratch/stderr" ||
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
# Before the window and the sound device, which may have warnings of their own: here the sound system is the real one.
for services in offline sandbox; do
    refuses "since $scratch/file is a file" env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=offscreen "$build/hexpop" \
        --data-dir "$scratch/file" --services $services
    refuses "The data folder $scratch/unmounted cannot be made, since $scratch/unmounted is a link to nothing" \
        env SDL_VIDEODRIVER=offscreen "$build/hexpop" --data-dir "$scratch/unmounted" --services $services
done

# A name that would take two lines, and give the terminal a new title.
odd=$scratch/$'title\e]0;owned\a\nline\xB5'
: >"$odd"
refuses "since $scratch/title\x1B]0;owned\x07\nline\xB5 is a file" env SDL_VIDEODRIVER=offscreen "$build/hexpop" \
    --data-dir "$odd"

# A flipped bit in the index puts a control character in a file's name, and another byte breaks its UTF-8.
own_content
rm "$scratch/content/index.txt"
sed 's|"sprites/brand/logo.svg"|"sprites/brand/\x0Cogo\xB5.svg"|' "$built/index.txt" >"$scratch/content/index.txt"
"$scratch/hexpop-autoplay" --max-levels 1 >/dev/null 2>"$scratch/stderr" || true
grep -qF 'content/sprites/brand/\x0Cogo\xB5.svg is missing' "$scratch/stderr" || fail "the index was told as: $(cat "$scratch/stderr")"
LC_ALL=C grep -q $'[\x01-\x09\x0B-\x1F\x7F\xB5]' "$scratch/stderr" && fail "a line was not printable: $(cat -v "$scratch/stderr")"
rm -r "$scratch/content" "$scratch/hexpop" "$scratch/hexpop-autoplay"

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
