#!/usr/bin/env bash
# The .deb as Debian's own checker sees it: lintian, at its default checks,
# reports no error and no warning. And what lintian lets pass: the installed
# program carries no runpath, the changelog's latest entry is the package's
# version, the manual page renders without a warning.
#   lintian_deb.sh <build folder>
set -euo pipefail
build=$1
if ! command -v lintian >/dev/null; then
    echo "lintian is not installed"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! (cd "$build" && cpack -G DEB -B "$work/deb") >"$work/cpack" 2>&1; then
    cat "$work/cpack"
    echo "cpack could not make the .deb"
    exit 1
fi
deb=$(ls "$work"/deb/qorvanel_*.deb)
failed=0
passed=0
check() {
    if [[ $2 == yes ]]; then
        passed=$((passed + 1))
    else
        echo "FAIL: $1"
        failed=$((failed + 1))
    fi
}

# As root lintian wants to be told that this is meant.
as_root=()
[[ $(id -u) -ne 0 ]] || as_root=(--allow-root)
status=0
lintian "${as_root[@]}" --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || status=$?
# Any line it prints at these levels is an error or a warning (or a
# complaint about how it was run): none is accepted.
ok=yes
[[ $status -eq 0 && ! -s "$work/lintian" ]] || ok=no
sed 's/^/  lintian: /' "$work/lintian"
check "lintian reports nothing (status $status)" $ok

dpkg-deb -x "$deb" "$work/root"
ok=yes
dynamic=$(readelf -d "$work/root/usr/bin/qorvanel")
[[ -n "$dynamic" && "$dynamic" != *RUNPATH* && "$dynamic" != *RPATH* ]] || ok=no
check "usr/bin/qorvanel carries no runpath: $(grep -E 'RUNPATH|RPATH' <<<"$dynamic" || true)" $ok

version=$(dpkg-deb -f "$deb" Version)
latest=$(zcat "$work/root/usr/share/doc/qorvanel/changelog.gz" 2>&1 | head -n 1 || true)
ok=yes
[[ $latest == "qorvanel ($version) "* ]] || ok=no
check "the changelog's latest entry is version $version: $latest" $ok

ok=yes
page="$work/root/usr/share/man/man1/qorvanel.1.gz"
warnings=missing
[[ ! -s $page ]] || warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$work/page") || ok=no
touch "$work/page"
[[ -z "$warnings" ]] || ok=no
for needed in "takes no options" tools/run tools/test DISPLAY WAYLAND_DISPLAY; do
    grep -q -- "$needed" "$work/page" || ok=no
done
check "the manual page renders without a warning and says what it must: $warnings" $ok

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
