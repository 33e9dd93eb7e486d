#!/usr/bin/env bash
# The README's commands, in the README's order, on a fresh clone of the
# repository: each must work from what the ones before it leave. tools/run
# builds (with --build-only: the program is not started), then the install
# into a prefix of our own and the .deb; the install tree and the package
# must hold the program and its icons. tools/test is what runs this check,
# tools/bench and tools/fuzz build folders of their own: those three are
# left out. A command this check does not know fails it, so that a new line
# in the README is looked at here too.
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
for command in "${commands[@]}"; do
    case "$command" in
    # Should it start the program after all, the program stops at once:
    # there is no such platform.
    tools/run) run "$command" env QT_QPA_PLATFORM=no-such-platform tools/run --build-only ;;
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
for needed in tools/run "cmake --install build-release --prefix" "(cd build-release && cpack -G DEB)"; do
    [[ " ${ran[*]} " == *" $needed"* ]] || { echo "not run successfully: $needed"; failed=1; }
done

expected=(bin/qorvanel share/applications/org.qorvanel.Qorvanel.desktop share/metainfo/org.qorvanel.Qorvanel.metainfo.xml)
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
