#!/usr/bin/env bash
# Builds the .deb with CPack and checks it as a distribution would: every file where Debian
# expects it, desktop-file-validate, appstreamcli and lintian --pedantic without complaint, and,
# on CI (CI set), an install with apt-get after which the installed game starts under Xvfb.
#   check_package.sh <cpack> <CPackConfig.cmake>
set -euo pipefail
cpack=$1
config=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

if ! "$cpack" --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not build the package"
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "built $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
package=$(field Package)
version=$(field Version)
field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the Qt libraries: '$(field Depends)'"
field Depends | grep -q 'libsdl2-2.0-0' || fail "Depends lacks SDL2 for gamepads: '$(field Depends)'"
for library in libqt6network6 libbotan-2; do
    field Depends | grep -q "$library" \
        || fail "Depends lacks $library for the network game: '$(field Depends)'"
done

root=$work/root
dpkg-deb --extract "$deb" "$root"
desktops=("$root"/usr/share/applications/*.desktop)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || fail "expected one desktop entry, found: ${desktops[*]}"
desktop=${desktops[0]}
id=$(basename "$desktop" .desktop)
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
# The network module, in the package's own folder of private libraries.
modules=$(find "$root/usr/lib" -path '*/brawlquasar/brawlquasar-network.so')
[ "$(wc -l <<<"$modules")" -eq 1 ] && [ -n "$modules" ] \
    || fail "expected one network module in a brawlquasar folder under /usr/lib, found: $modules"
for file in "usr/games/$package" "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/man/man6/$package.6.gz" \
            "usr/share/doc/$package/copyright" "usr/share/doc/$package/changelog.gz"; do
    [ -f "$root/$file" ] || fail "missing /$file"
done
grep -qx "Exec=$package" "$desktop" || fail "desktop entry does not start $package"
# Each action: the option it passes and the name the menu shows.
for action in "--no-keypad:Play without a numeric keypad" "--computer:Play against the computer"; do
    grep -qx "Exec=$package ${action%%:*}" "$desktop" && grep -qx "Name=${action#*:}" "$desktop" \
        || fail "desktop entry has no action to ${action#*:}"
done
grep -qx "Icon=$id" "$desktop" || fail "desktop entry's icon is not $id"
for size in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "missing ${size}x$size icon"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon is $(file -b "$icon")"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
zcat "$root/usr/share/doc/$package/changelog.gz" | head -1 | grep -qF "$package ($version)" \
    || fail "changelog does not start with $package ($version)"

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
appstreamcli validate-tree --no-net "$root"
# Every tag down to the pedantic ones fails, an override the package ships and lintian no longer
# needs included (unused-override).
lintian --pedantic --display-info --display-experimental --fail-on error,warning,info,pedantic \
    "$deb"
echo "lintian --pedantic: no tag beyond the package's overrides"

if [ -n "${CI:-}" ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # --reinstall: a package of the same version left by an earlier run is replaced by this one.
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --reinstall "$deb"
    # The game must show a window and still run 4 s after its start; timeout then ends it (124).
    xvfb-run -a bash -c "
        timeout 4 /usr/games/$package & program=\$!
        timeout 4 xdotool search --sync --onlyvisible --classname '^$package\$' >/dev/null
        shown=\$?
        wait \$program && status=0 || status=\$?
        [ \$shown -eq 0 ] || { echo 'FAIL: the installed game showed no window' >&2; exit 1; }
        [ \$status -eq 124 ] || { echo \"FAIL: the installed game ended early, status \$status\" >&2; exit 1; }
    "
    echo "installed /usr/games/$package started and showed a window"
    # In a terminal with no display: the options answer, and the game says it needs a display.
    env -u DISPLAY -u WAYLAND_DISPLAY "/usr/games/$package" --version | grep -qx "brawlQuasar $version" \
        || fail "the installed game's --version does not print its version"
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY "/usr/games/$package" 2>&1) && status=0 || status=$?
    [ "$status" -eq 1 ] && [ "$(wc -l <<<"$said")" -eq 1 ] \
        || fail "the installed game with no display said '$said' with status $status"
    echo "installed /usr/games/$package without a display: $said"
fi
