# Sourced by the tests of whole programs. Their one argument is the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$scratch/data LANG=C.UTF-8
unset WAYLAND_DISPLAY SDL_VIDEODRIVER LANGUAGE

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# field NAME LINE prints a number of hexpop-autoplay's last line.
field() {
    sed -E "s/.*\"$1\":([0-9]+).*/\1/" <<<"$2"
}

# own_content puts the programs beside a content folder of their own, whose files link to the built ones: the programs
# look for the content beside themselves. It sets `built` to the built folder.
own_content() {
    local program
    for program in hexpop hexpop-autoplay; do
        ln "$build/$program" "$scratch" 2>/dev/null || cp "$build/$program" "$scratch"
    done
    built=$(realpath "$build/content")
    cp -rs "$built" "$scratch/content"
}
