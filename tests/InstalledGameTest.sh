#!/bin/sh
# The game as a player gets it: installed under a scratch prefix ("install"), or unpacked from
# the Debian package ("package"), then played from an empty directory. It must play exactly
# as in a directory holding the data files, keep its saves in the player's home, and its man
# page must render cleanly.
#
#     InstalledGameTest.sh install|package BUILD_DIRECTORY SOURCE_DIRECTORY
set -eu
mode=$1 build=$2 source=$3
scratch=$(mktemp -d /tmp/voidmoth-installed-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }
has() { command -v "$1" >/dev/null 2>&1; }

case $mode in
install)
    cmake --install "$build" --prefix "$scratch/root" >/dev/null
    bin=bin share=share ;;
package)
    has dpkg-deb && has dpkg-shlibdeps || { echo "no dpkg-dev: skipped"; exit 77; }
    (cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
    deb=$(ls "$scratch"/package/*.deb)
    [ "$(dpkg-deb -f "$deb" Package)" = voidmoth ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
    dpkg-deb -f "$deb" Depends | grep -q 'libc6 (>=' || fail "dependencies: $(dpkg-deb -f "$deb" Depends)"
    dpkg-deb -f "$deb" Maintainer | grep -q '@' || fail "maintainer"
    dpkg -x "$deb" "$scratch/root"
    bin=usr/bin share=usr/share ;;
*) fail "unknown mode $mode" ;;
esac
root=$scratch/root
for file in "$bin/voidmoth" "$share/voidmoth/voidmoth.dat" "$share/voidmoth/voidmoth.000" \
            "$share/man/man6/voidmoth.6" "$share/doc/voidmoth/README.md" "$share/doc/voidmoth/LICENSE"; do
    [ -f "$root/$file" ] || fail "$file is not installed"
done

# A game saved, then restored in the next run.
save='1\n16\n\nsave\ns\nfirst game\nquit\ny\nn\n'
restore='1\n16\n\nrestore\n1\nquit\ny\nn\n'
play() {    # play DIRECTORY SCRIPT OUTPUT [VARIABLE=VALUE...]
    directory=$1 script=$2 output=$3
    shift 3
    (cd "$directory" && printf "$script" | env -u XDG_DATA_HOME HOME="$scratch/home" "$@" \
        "$root/$bin/voidmoth" >"$output" 2>&1) || fail "exit status $? playing in $directory"
}

# What the game prints where the data files are.
mkdir "$scratch/here"
cp "$source/data/voidmoth.dat" "$source/data/voidmoth.000" "$scratch/here/"
play "$scratch/here" "$save" "$scratch/here.save"
play "$scratch/here" "$restore" "$scratch/here.restore"
grep -q '1) first game' "$scratch/here.restore" || fail "the reference game restored nothing"

mkdir "$scratch/empty"
play "$scratch/empty" "$save" "$scratch/empty.save"
cmp "$scratch/here.save" "$scratch/empty.save" || fail "the installed game played differently"
[ -z "$(ls -A "$scratch/empty")" ] || fail "files left in the current directory: $(ls -A "$scratch/empty")"
saves=$scratch/home/.local/share/voidmoth
[ -f "$saves/voidmoth.001" ] && [ -f "$saves/voidmoth.tbl" ] || fail "no save in $saves"
[ "$(stat -c %a "$saves")" = 700 ] || fail "$saves has mode $(stat -c %a "$saves")"
play "$scratch/empty" "$restore" "$scratch/empty.restore"
cmp "$scratch/here.restore" "$scratch/empty.restore" || fail "the installed game restored differently"

# XDG_DATA_HOME moves the saves.
play "$scratch/empty" "$save" "$scratch/xdg.save" XDG_DATA_HOME="$scratch/data-home"
[ -f "$scratch/data-home/voidmoth/voidmoth.001" ] || fail "no save in XDG_DATA_HOME"

# The man page renders without a warning.
page=$root/$share/man/man6/voidmoth.6
if has groff; then
    warnings=$(groff -ww -z -man "$page" 2>&1) || fail "groff failed"
    [ -z "$warnings" ] || fail "groff: $warnings"
fi
if has man; then
    MANWIDTH=80 man -l "$page" 2>"$scratch/man.err" | grep -q 'voidmoth - a text adventure' || fail "man -l"
    [ ! -s "$scratch/man.err" ] || fail "man: $(cat "$scratch/man.err")"
fi
echo "ok: $mode"
