# A distribution's build: a plain configure with its own flags and folders and links to the system's fonts, a staged
# install, and the installed copy started as a player would, quietly, under any name.
[[ -n ${HEXPOP_OWN_DISPLAY:-} ]] || HEXPOP_OWN_DISPLAY=1 exec xvfb-run -a -s '-screen 0 800x1000x24' bash "$0" "$@"
source "$(dirname "$0")/common.sh"
sources=$(cd "$(dirname "$0")/../.." && pwd)

# The presets that developers and CI use make warnings errors.
grep -q -- -Werror "$build/build.ninja" || fail "the dev build does not make warnings errors"

# Another compiler is refused with a line that says how to pick this one.
if command -v g++ >/dev/null; then
    cmake -S "$sources" -B "$scratch/gcc" -G Ninja -DCMAKE_CXX_COMPILER=g++ >"$scratch/configure" 2>&1 &&
        fail "a configure with GCC went ahead"
    grep -q -- "-DCMAKE_CXX_COMPILER=clang++-19" "$scratch/configure" ||
        fail "GCC was refused with: $(cat "$scratch/configure")"
fi

packaged=$scratch/build
# Flags of its own, which any build must keep. Optimising or debugging information would only make the build slower:
# what is looked at here depends on neither.
flags="-O0 -g0 -DNDEBUG -fstack-protector-strong"
cmake -S "$sources" -B "$packaged" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=$flags" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_INSTALL_DATADIR=share/games -DHEXPOP_TESTS=OFF -DHEXPOP_SYSTEM_FONTS=ON --log-level=WARNING >/dev/null
ninja -C "$packaged" -t commands hexpop | grep -- ' -c ' >"$scratch/compiles"
grep -v -F -- " $flags " "$scratch/compiles" && fail "the given flags were lost"
grep -F -- -Werror "$scratch/compiles" && fail "a plain configure makes warnings errors"

# The content the tests built differs only in the fonts: the builder makes them again, and skips the slow music.
cp -a "$build/content" "$packaged/content"
# No other test runs meanwhile. scripts/test gives the build every core; elsewhere it takes four jobs, or as many as
# CMAKE_BUILD_PARALLEL_LEVEL says.
cmake --build "$packaged" --target hexpop -j "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" >"$scratch/log" ||
    fail "the build failed: $(tail -n 30 "$scratch/log")"

stage=$scratch/stage
DESTDIR=$stage cmake --install "$packaged" >/dev/null
content=$stage/usr/share/games/hexpop/content
[[ -x $stage/usr/games/hexpop && -s $content/index.txt ]] ||
    fail "not installed in games: $(cd "$stage" && find . -maxdepth 4)"
[[ ! -e $stage/usr/bin && -s $(echo "$stage"/usr/share/applications/*.desktop) ]] ||
    fail "the desktop's files are not where a desktop looks"
for font in "$content"/fonts/*.tt[fc]; do
    [[ $(readlink "$font") == /usr/share/fonts/* ]] || fail "$font is no link to the system's font"
done
[[ -z $(ls "$content/fonts" | grep -v '\.tt[fc]$') ]] || fail "documents were copied: $(ls "$content/fonts")"

# The content, the same on every architecture, can be packaged apart from the program.
DESTDIR=$scratch/content-only cmake --install "$packaged" --component content >/dev/null
[[ -s $scratch/content-only/usr/share/games/hexpop/content/index.txt && ! -e $scratch/content-only/usr/games ]] ||
    fail "the content component holds: $(cd "$scratch/content-only" && find . -maxdepth 4)"

# The fonts' packages are updated: each installed font is now another.
fonts=("$content"/fonts/*.tt[fc])
targets=()
for font in "${fonts[@]}"; do targets+=("$(readlink "$font")"); done
for ((each = 0; each < ${#fonts[@]}; each++)); do
    ln -sf "${targets[(each + 1) % ${#fonts[@]}]}" "${fonts[each]}"
done

# The launcher's window class, with which a desktop knows the game's window as the launcher's.
launcher=$(ls "$stage"/usr/share/applications/*.desktop)
class=$(sed -n 's/^StartupWMClass=//p' "$launcher")
[[ -n $class ]] || fail "the desktop entry names no window class"

# start PROGRAM starts the game and ends it once it has launched, which its save shows. Its window must have the
# launcher's class, and nothing may be printed.
start() {
    rm -rf "$XDG_DATA_HOME"
    "$1" --size 90x160 >"$scratch/output" 2>&1 &
    local game=$! tenths window status=0
    for ((tenths = 0; tenths < 1200; tenths++)); do
        [[ -s $XDG_DATA_HOME/hexpop/GameSettings.zs ]] && break
        kill -0 $game 2>/dev/null || break
        sleep 0.1
    done
    : >"$scratch/class"
    window=$(xdotool search --name '^Hexpop$' | head -n 1) || true
    [[ -z $window ]] || xprop -id "$window" WM_CLASS >"$scratch/class" || true
    # Lines that come late, such as from the content check's threads, would be printed by now.
    sleep 1
    kill -TERM $game 2>/dev/null || true
    wait $game || status=$?
    ((status == 0)) && [[ -s $XDG_DATA_HOME/hexpop/GameSettings.zs ]] ||
        fail "$1 did not launch, and ended with $status: $(cat "$scratch/output")"
    grep -qF "= \"$class\", \"$class\"" "$scratch/class" || fail "$1's window is of $(cat "$scratch/class")"
    [[ ! -s $scratch/output ]] || fail "$1 printed: $(cat "$scratch/output")"
}

start "$stage/usr/games/hexpop"
mkdir "$scratch/bin"
ln -s "$stage/usr/games/hexpop" "$scratch/bin/bubbles"
start "$scratch/bin/bubbles"
mv "$stage/usr/games/hexpop" "$stage/usr/games/hexpop-game"
start "$stage/usr/games/hexpop-game"
