source "$(dirname "$0")/common.sh"

# The tour fails by itself on a page that it never met. A small screen keeps the drawing cheap.
"$build/hexpop-autoplay" --tour "$scratch/tour" --services sandbox --language Japanese --size 270x480 --sessions 2
for view in SettingsPage InfoPage ErrorPage IAPThankYouPage ScreenHint Sheet-icon-store-choice MissionPanel; do
    compgen -G "$scratch/tour/*-$view.png" >/dev/null || fail "there is no picture of $view"
done
