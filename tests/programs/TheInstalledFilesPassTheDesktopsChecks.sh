# What a distribution's checks look at in an installed copy: the desktop entry, the metadata, the icons, the manual.
source "$(dirname "$0")/common.sh"

prefix=$scratch/installed
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=$(sed -n 's/^  identifier: //p' "$share/hexpop/content/config.yaml")
[[ -n $id ]] || fail "the configuration has no identifier"

launcher=$share/applications/$id.desktop
desktop-file-validate "$launcher" || fail "the desktop entry is not valid"
grep -qx "Icon=$id" "$launcher" || fail "the desktop entry names another icon"
# The game names its window after the identifier (ADistributionBuildsItsOwnWay sees it).
grep -qx "StartupWMClass=$id" "$launcher" || fail "the desktop entry expects another window"

# Each of the game's languages, by the code that the desktop and the metadata use.
declare -A codes=([English]='' [French]=fr [German]=de [Italian]=it [Japanese]=ja [Korean]=ko [Portuguese]=pt
    [Russian]=ru [Spanish]=es [Turkish]=tr)
metainfo=$share/metainfo/$id.metainfo.xml
paragraphs=$(grep -c '^    <p>' "$metainfo")
for folder in "$(dirname "$0")"/../../content/languages/*/; do
    language=$(basename "$folder")
    [[ -v codes[$language] ]] || fail "$language has no code here"
    code=${codes[$language]}
    for key in Name Comment Keywords; do
        grep -q "^$key${code:+\[$code\]}=." "$launcher" || fail "the desktop entry has no $key in $language"
    done
    attribute=${code:+ xml:lang=\"$code\"}
    grep -q "<summary$attribute>" "$metainfo" || fail "the metadata has no summary in $language"
    (($(grep -c "^    <p$attribute>" "$metainfo") == paragraphs)) || fail "the metadata's description lacks $language"
done

# The screenshot's address is a placeholder until the game has a home of its own, so it is not fetched.
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the metadata is not valid"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata has another identifier"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata names another entry"
version=$("$prefix/bin/hexpop" --version)
newest=$(grep -m 1 -o '<release version="[^"]*"' "$metainfo" | cut -d '"' -f 2)
[[ $version == "Hexpop $newest" ]] || fail "the newest release in the metadata is $newest, the game says $version"

[[ -s $share/icons/hicolor/scalable/apps/$id.svg ]] || fail "there is no scalable icon"
for side in 16 22 24 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${side}x$side/apps/$id.png
    [[ -s $icon ]] || fail "there is no icon of $side pixels"
    # A PNG gives its width and height as big-endian numbers at bytes 16 to 23.
    size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [[ $size == "${side}x$side" ]] || fail "the icon of $side pixels is $size"
done

manual=$share/man/man6/hexpop.6
page=$(MANWIDTH=80 man --warnings -l "$manual" 2>"$scratch/warnings") || fail "man cannot show the manual"
[[ ! -s $scratch/warnings ]] || fail "the manual has mistakes: $(cat "$scratch/warnings")"
# As it was configured: it goes on being right for a package, which is installed where it was configured for.
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
grep -qF "$configured/share/hexpop/content" <<<"$page" || fail "the manual does not name the installed content"
grep -qF HEXPOP_VERBOSE <<<"$page" || fail "the manual does not name the variable that makes the log verbose"
# Each option heads an entry of its own.
for option in $("$prefix/bin/hexpop" --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -qE -- "^ {7}(-[a-z], )?$option( |$)" <<<"$page" || fail "the manual does not describe $option"
done

[[ -s $share/hexpop/content/fonts/Comfortaa-copyright.txt ]] || fail "the fonts' licences were not installed"
