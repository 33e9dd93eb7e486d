#!/usr/bin/env bash
# The README's commands, in the README's order, on a fresh clone of the
# repository: each must work from what the ones before it leave. tools/run
# builds and starts the program without a desktop, where the program must
# say so in its one line and end with status 1; tools/package, which the
# README says works on a fresh clone, runs there too on a clone of its own,
# and must print the path of a .deb lintian accepts; then the install into
# a prefix of our own and the .deb; the install tree and the package must
# hold the program, its icons and its documents. tools/test is what runs
# this check, tools/bench and tools/fuzz take long runs of their own: those
# three are left out. A command this check does not know fails it, so that
# a new line in the README is looked at here too.
#   readme_commands.sh <repository>
set -euo pipefail
repository=$1
if ! git -C "$repository" rev-parse --git-dir >/dev/null 2>&1; then
    echo "not a git repository: $repository"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-hardlinks "$repository" "$work/clone"
cd "$work/clone"
prefix="$work/prefix"

# Every line of the README's shell blocks, comments cut off.
mapfile -t commands < <(awk '/^```sh$/ { inside = 1; next } /^```/ { inside = 0 } inside' README.md |
    sed -e 's/[[:space:]]*#.*$//' -e '/^[[:space:]]*$/d')
[[ ${#commands[@]} -gt 0 ]] || { echo "no commands found in README.md"; exit 1; }

failed=0
ran=()
run() {
    local what=$1
    shift
    echo "== $what"
    if "$@" >"$work/log" 2>&1; then
        ran+=("$what")
    else
        tail -n 30 "$work/log"
        echo "FAILED: $what"
        failed=1
    fi
}
# tools/run where there is no desktop: it builds, and the program it starts
# ends with status 1 and its one line naming the variables it looked for.
run_without_desktop() {
    echo "== $1"
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM tools/run >"$work/log" 2>"$work/err" </dev/null || status=$?
    local last
    last=$(tail -n 1 "$work/err")
    if [[ $status -eq 1 && $last == qorvanel:*DISPLAY*WAYLAND_DISPLAY* ]]; then
        ran+=("$1")
    else
        tail -n 30 "$work/log" "$work/err"
        echo "FAILED: $1 (status $status; expected 1 and the program's line about the desktop)"
        failed=1
    fi
}
# tools/package prints the path of the .deb on its standard output, alone.
# From what the commands before it leave, and on a clone of its own.
run_package() {
    local where=$1
    echo "== tools/package in $where"
    local deb
    if deb=$(cd "$where" && tools/package 2>"$work/log") && [[ $deb == "$where"/build-release/qorvanel_*.deb && -s $deb ]]; then
        ran+=("tools/package")
    else
        tail -n 30 "$work/log"
        echo "FAILED: tools/package in $where (printed: ${deb:-nothing})"
        failed=1
    fi
}
for command in "${commands[@]}"; do
    case "$command" in
    tools/run) run_without_desktop "$command" ;;
    tools/package)
        run_package "$work/clone"
        git clone --quiet --no-hardlinks "$repository" "$work/alone"
        run_package "$work/alone"
        ;;
    tools/test | tools/bench | tools/fuzz) echo "== $command: left out" ;;
    tools/calibration) run "$command" tools/calibration ;;
    "cmake --install build-release --prefix "*)
        run "$command" bash -c "${command% --prefix *} --prefix \"$prefix\"" ;;
    "(cd build-release && cpack -G DEB)") run "$command" bash -c "$command" ;;
    *)
        echo "a command this check does not know: $command"
        failed=1
        ;;
    esac
done
for needed in tools/run tools/package "cmake --install build-release --prefix" "(cd build-release && cpack -G DEB)"; do
    [[ " ${ran[*]} " == *" $needed"* ]] || { echo "not run successfully: $needed"; failed=1; }
done

expected=(bin/qorvanel share/applications/org.qorvanel.Qorvanel.desktop share/metainfo/org.qorvanel.Qorvanel.metainfo.xml
    share/man/man1/qorvanel.1.gz share/doc/qorvanel/changelog.gz share/doc/qorvanel/copyright)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/org.qorvanel.Qorvanel.png")
done
for f in "${expected[@]}"; do
    [[ -s "$prefix/$f" ]] || { echo "not installed: $f"; failed=1; }
done
[[ -x "$prefix/bin/qorvanel" ]] || { echo "not executable: bin/qorvanel"; failed=1; }

deb=$(ls build-release/qorvanel_*.deb 2>/dev/null || true)
if [[ -z "$deb" ]]; then
    echo "no .deb in build-release"
    failed=1
else
    contents=$(dpkg-deb -c "$deb")
    for f in "${expected[@]}"; do
        [[ "$contents" == *"./usr/$f"* ]] || { echo "the package lacks usr/$f"; failed=1; }
    done
fi

if [[ $failed -eq 0 ]]; then
    echo "1 passed, 0 failed"
else
    echo "0 passed, 1 failed"
fi
exit $failed
