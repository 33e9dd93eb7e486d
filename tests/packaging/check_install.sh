#!/usr/bin/env bash
# The installed tree and the .deb: every file where a Linux desktop expects
# it (the manual page, the copyright and the changelog among them), the
# desktop entry and the AppStream metainfo valid, no runpath in the
# installed program, the package's dependencies declared.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/usr" >/dev/null
expected=(
    usr/bin/qorvanel
    usr/share/applications/org.qorvanel.Qorvanel.desktop
    usr/share/metainfo/org.qorvanel.Qorvanel.metainfo.xml
    usr/share/man/man1/qorvanel.1.gz
    usr/share/doc/qorvanel/changelog.gz
    usr/share/doc/qorvanel/copyright
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/org.qorvanel.Qorvanel.png")
done
failed=0
for f in "${expected[@]}"; do
    if [[ ! -s "$work/$f" ]]; then
        echo "missing: $f"
        failed=1
    fi
done
for size in 16 48 256; do
    got=$(identify -format '%wx%h' "$work/usr/share/icons/hicolor/${size}x${size}/apps/org.qorvanel.Qorvanel.png")
    [[ "$got" == "${size}x${size}" ]] || { echo "icon ${size}: $got"; failed=1; }
done
# The installed program finds Qt where the system keeps it: no runpath.
if readelf -d "$work/usr/bin/qorvanel" | grep -E 'RUNPATH|RPATH'; then
    echo "the installed program carries a runpath"
    failed=1
fi
desktop-file-validate "$work/usr/share/applications/org.qorvanel.Qorvanel.desktop" || failed=1
appstreamcli validate --no-net --pedantic "$work/usr/share/metainfo/org.qorvanel.Qorvanel.metainfo.xml" || failed=1

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/qorvanel_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libc6; do
    [[ "$depends" == *"$needed"* ]] || { echo "the package does not depend on $needed: $depends"; failed=1; }
done
contents=$(dpkg-deb -c "$deb")
for f in "${expected[@]}"; do
    [[ "$contents" == *"./$f"* ]] || { echo "the package lacks $f"; failed=1; }
done
if [[ $failed -eq 0 ]]; then
    echo "1 passed, 0 failed"
else
    echo "0 passed, 1 failed"
fi
exit $failed
