# What a distribution's checks look at in an installed copy: the desktop entry, the metadata, the icons, the manual.
source "$(dirname "$0")/common.sh"

prefix=$scratch/installed
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=$(sed -n 's/^  identifier: //p' "$share/hexpop/content/config.yaml")
[[ -n $id ]] || fail "the configuration has no identifier"

desktop-file-validate "$share/applications/$id.desktop" || fail "the desktop entry is not valid"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the desktop entry names another icon"

# The screenshot's address is a placeholder until the game has a home of its own, so it is not fetched.
metainfo=$share/metainfo/$id.metainfo.xml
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
# Each option heads an entry of its own.
for option in $("$prefix/bin/hexpop" --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -qE -- "^ {7}(-[a-z], )?$option( |$)" <<<"$page" || fail "the manual does not describe $option"
done

[[ -s $share/hexpop/content/fonts/Comfortaa-copyright.txt ]] || fail "the fonts' licences were not installed"
