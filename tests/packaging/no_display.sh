#!/usr/bin/env bash
# The program started where there is no desktop (nothing set, or a DISPLAY
# that names no X server): it ends with status 1 and one line in Spanish on
# standard error that names the variables it looked for, before the toolkit
# is started (no abort, no toolkit message). Where a platform is chosen, the
# toolkit decides, and that line does not appear.
#   no_display.sh <qorvanel binary>
set -uo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Should the toolkit abort after all, no core file is left behind.
ulimit -c 0

failed=0
passed=0
# Runs the program with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM taken
# out of the environment, then the given assignments and arguments.
#   start <assignment>... -- <argument>...
start() {
    local assignments=()
    while [[ $1 != -- ]]; do
        assignments+=("$1")
        shift
    done
    shift
    # In a subshell of its own, whose standard error is dropped: the shell's
    # own note of an abort does not mix with the program's.
    (
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${assignments[@]}" \
            "$binary" "$@" >"$work/out" 2>"$work/err" </dev/null
        exit $?
    ) 2>/dev/null
    status=$?
}
check() {
    local what=$1 ok=$2
    if [[ $ok == yes ]]; then
        passed=$((passed + 1))
    else
        echo "FAIL: $what (status $status)"
        echo "  standard error:"
        sed 's/^/    /' "$work/err"
        failed=$((failed + 1))
    fi
}

# A display number no X server holds here (no socket, no lock file).
free=
for number in $(seq 400 499); do
    if [[ ! -e /tmp/.X11-unix/X$number && ! -e /tmp/.X$number-lock ]]; then
        free=$number
        break
    fi
done
[[ -n $free ]] || { echo "FAIL: no free display number"; exit 1; }

# No desktop: nothing set; set but empty; a Wayland session type without
# its socket; an argument that is not Qt's platform choice; a DISPLAY that
# names no server, written in each of the ways X clients read it, and in a
# Wayland session.
no_desktop=(
    "nothing set|--"
    "both empty|DISPLAY= WAYLAND_DISPLAY= --"
    "a wayland session without its socket|XDG_SESSION_TYPE=wayland --"
    "an empty platform|QT_QPA_PLATFORM= --"
    "an argument that chooses nothing|-- --ayuda"
    "a display no server holds|DISPLAY=:$free --"
    "a screen of a display no server holds|DISPLAY=:$free.0 --"
    "a local socket no server holds|DISPLAY=unix:$free --"
    "a wayland session whose display no server holds|XDG_SESSION_TYPE=wayland DISPLAY=:$free --"
)
for case in "${no_desktop[@]}"; do
    what=${case%%|*}
    read -r -a words <<<"${case#*|}"
    start "${words[@]}"
    lines=$(wc -l <"$work/err")
    line=$(head -n 1 "$work/err")
    ok=yes
    [[ $status -eq 1 ]] || ok=no
    [[ $lines -eq 1 ]] || ok=no
    [[ ! -s "$work/out" ]] || ok=no
    [[ $line == qorvanel:*"escritorio gráfico"* ]] || ok=no
    [[ $line == *" DISPLAY "* && $line == *"WAYLAND_DISPLAY"* ]] || ok=no
    iconv -f UTF-8 -t UTF-8 "$work/err" >/dev/null 2>&1 || ok=no
    check "no desktop, $what: status 1 and one line naming DISPLAY and WAYLAND_DISPLAY" $ok
done

# A chosen platform, by the variable or by Qt's argument: the toolkit
# decides (a platform that does not exist makes it fail in its own way).
chosen=(
    "the variable|QT_QPA_PLATFORM=no-such-platform --"
    "the argument|-- -platform no-such-platform"
    "the argument with two dashes|-- --platform no-such-platform"
    "the variable, with a display no server holds|DISPLAY=:$free QT_QPA_PLATFORM=no-such-platform --"
)
for case in "${chosen[@]}"; do
    what=${case%%|*}
    read -r -a words <<<"${case#*|}"
    start "${words[@]}"
    ok=yes
    [[ $status -ne 0 && $status -ne 1 ]] || ok=no
    ! grep -q "escritorio gráfico" "$work/err" || ok=no
    grep -q "no-such-platform" "$work/err" || ok=no
    check "platform chosen by $what: the toolkit decides" $ok
done

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
