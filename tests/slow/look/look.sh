#!/usr/bin/env bash
# Runs the look probe once under Qt's default settings and once under each desktop setting
# below, each on an Xvfb of its own, and checks that every capture is the same to the pixel
# as the default run's. The captures stay in the folder given (one subfolder per run), and a
# picture of the differing pixels is written beside a capture that differs.
# Usage: look.sh PROBE_PROGRAM CAPTURE_FOLDER
set -euo pipefail

probe=${1:?usage: look.sh PROBE_PROGRAM CAPTURE_FOLDER}
captures=${2:?usage: look.sh PROBE_PROGRAM CAPTURE_FOLDER}
rm -rf "$captures"
mkdir -p "$captures"

# A desktop's GTK settings: a large font and a dark theme, as the GTK platform theme reads
# them when no settings daemon runs.
gtk_home="$captures/gtk-config"
mkdir -p "$gtk_home/gtk-3.0"
cat >"$gtk_home/gtk-3.0/settings.ini" <<'INI'
[Settings]
gtk-theme-name=Adwaita-dark
gtk-application-prefer-dark-theme=1
gtk-font-name=DejaVu Serif 16
INI

# name, then the environment of that run.
runs=(
    "default"
    "style-fusion QT_STYLE_OVERRIDE=fusion"
    "style-windows QT_STYLE_OVERRIDE=windows"
    "gtk3-dark QT_QPA_PLATFORMTHEME=gtk3 XDG_CONFIG_HOME=$gtk_home GTK_THEME=Adwaita:dark"
    "gtk3-dark-fusion QT_QPA_PLATFORMTHEME=gtk3 XDG_CONFIG_HOME=$gtk_home QT_STYLE_OVERRIDE=fusion"
)

failed=0
for run in "${runs[@]}"; do
    read -r name settings <<<"$run"
    mkdir -p "$captures/$name"
    # shellcheck disable=SC2086 # the settings are separate words on purpose
    if ! env -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORMTHEME -u GTK_THEME QT_QPA_PLATFORM=xcb \
            $settings xvfb-run -a -s "-screen 0 1280x1024x24" \
            "$probe" "$captures/$name" >"$captures/$name.log" 2>&1; then
        printf 'FAIL: the probe failed under %s\n' "$name" >&2
        cat "$captures/$name.log" >&2
        exit 1
    fi
done

shots=(splash battle-load battle-fight chooser-list viewer message)
for run in "${runs[@]:1}"; do
    name=${run%% *}
    for shot in "${shots[@]}"; do
        reference="$captures/default/$shot.png"
        capture="$captures/$name/$shot.png"
        [ -s "$reference" ] || { printf 'FAIL: no %s in the default run\n' "$shot" >&2; exit 1; }
        if ! cmp -s "$reference" "$capture"; then
            differing=$(compare -metric AE "$reference" "$capture" \
                            "$captures/$name/$shot-difference.png" 2>&1 || true)
            printf 'FAIL: %s differs under %s (%s pixels differ, see %s)\n' "$shot" "$name" \
                "$differing" "$captures/$name/$shot-difference.png" >&2
            failed=1
        fi
    done
done
[ "$failed" -eq 0 ] || exit 1
echo "all ${#shots[@]} captures the same under ${#runs[@]} desktop settings"
