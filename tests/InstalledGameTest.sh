#!/bin/sh
# The game as a player gets it, played from an empty directory: installed under a scratch
# prefix ("install"), unpacked from the Debian package ("package") or from the portable
# tarball ("portable"), both made by the README's own lines in a scratch copy of the source.
# It must play exactly as in a directory holding the data files and keep its saves in the
# player's home; its man page, desktop entry and software-centre entry must pass their
# checkers, and the package lintian's strictest. "minimal" plays the portable tarball in a
# minimal installation of the release (as root). "source" checks the source tarball instead;
# "startup" holds the plain, the packaged and the portable game to their time budgets
# (bench/TerminalBench.sh).
#
#     InstalledGameTest.sh install|package|portable|minimal|source|startup BUILD_DIRECTORY SOURCE_DIRECTORY
#
# A tool the machine lacks skips the test (exit 77) or the check that needs it, except under
# CI, where it fails the test.
set -eu
mode=$1 build=$2 source=$3
scratch=$(mktemp -d /tmp/voidmoth-installed-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }
has() { command -v "$1" >/dev/null 2>&1; }
# Whether a checker is there; under CI a missing one fails the test.
can() {
    has "$1" && return 0
    [ -z "${CI:-}" ] || fail "$1 is not installed"
    echo "no $1: not checked"; return 1
}
need() { for tool in "$@"; do can "$tool" || exit 77; done; }

# The README's line that begins with the given words (an indented command of its own).
readme_line() {
    line=$(grep -E "^    $1" "$source/README.md" | head -n 1)
    [ -n "$line" ] || fail "README.md has no line starting with '$1'"
    echo "${line#    }"
}
# Runs a README line in a copy of the source, as a player would in a fresh checkout.
run_readme_line() {
    [ -d "$scratch/src" ] || {
        mkdir "$scratch/src"
        tar -C "$source" --exclude=./.git --exclude=./build --exclude='./build-*' --exclude=./play \
            --exclude=./web/node_modules -cf - . | tar -C "$scratch/src" -xf -
    }
    (cd "$scratch/src" && sh -c "$1") >"$scratch/readme-line.log" 2>&1 \
        || { cat "$scratch/readme-line.log" >&2; fail "the README's line failed: $1"; }
}

package_line='cmake -S . -B build-deb '
portable_line='cmake -S . -B build-portable '
make_package() {
    run_readme_line "$(readme_line "$package_line")"
    # The line that installs it works as root, where there may be no sudo.
    install=$(grep -E '^    .*apt-get install \./' "$source/README.md" | head -n 1)
    case $install in "    sudo "*|'') fail "the README's package install line: $install" ;; esac
    deb=$scratch/src/$(echo "$install" | sed 's|.* \./||')
    [ -f "$deb" ] || fail "no package $deb"
}
make_portable() {
    run_readme_line "$(readme_line "$portable_line")"
    tarball=$(ls "$scratch"/src/build-portable/voidmoth-*.tar.gz)
}
# The README's line that unpacks and starts the portable game, run where the tarball is.
unpack_portable() {    # unpack_portable DIRECTORY SCRIPT
    mkdir -p "$1" && cp "$tarball" "$1/"
    start=$(readme_line 'tar -xzf ')
    (cd "$1" && printf "$2" | env -i PATH=/usr/bin:/bin HOME="$scratch/home" sh -c "$start") \
        >"$scratch/start.out" 2>&1 \
        || fail "the README's start line failed: $start"
}

case $mode in
install)
    cmake --install "$build" --prefix "$scratch/root" >/dev/null
    bin=bin data=share ;;
package)
    need dpkg-deb dpkg-shlibdeps lintian
    make_package
    [ "$(dpkg-deb -f "$deb" Package)" = voidmoth ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
    # The C library linked, and the line editor and terminfo, which a player at a terminal loads.
    for dependency in 'libc6 (>=' libreadline8 libtinfo6; do
        dpkg-deb -f "$deb" Depends | grep -qF "$dependency" || fail "dependencies: $(dpkg-deb -f "$deb" Depends)"
    done
    dpkg-deb -f "$deb" Maintainer | grep -q '@' || fail "maintainer"
    dpkg-deb -f "$deb" Description | awk 'length > 80 { exit 1 }' || fail "a description line is too long"
    # The strictest lintian: any error or warning fails, the rest is shown.
    lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
        --fail-on error,warning "$deb" >"$scratch/lintian" 2>&1 \
        || { cat "$scratch/lintian" >&2; fail "lintian"; }
    cat "$scratch/lintian"
    dpkg -x "$deb" "$scratch/root"
    bin=usr/games data=usr/share/games
    # Built with the distribution's hardening: fortified calls, and bound at load time.
    program=$scratch/root/$bin/voidmoth
    readelf -W --dyn-syms "$program" | grep -Eq '__(memcpy|snprintf|printf|fprintf)_chk' || fail "no fortified functions"
    readelf -W -d "$program" | grep -q 'BIND_NOW' || fail "not linked with -z now"
    dpkg-deb -c "$deb" | awk '$2 != "root/root" { exit 1 }' || fail "files not owned by root" ;;
portable)
    need tar readelf
    make_portable
    case $tarball in */voidmoth-*-linux-x86_64.tar.gz) ;; *) fail "tarball named $tarball" ;; esac
    unpack_portable "$scratch/unpacked" '1\n16\n\nscore\nquit\ny\nn\n'
    grep -q 'Game Over.' "$scratch/start.out" || fail "the portable game did not play: $(cat "$scratch/start.out")"
    unpacked=$(ls -d "$scratch"/unpacked/voidmoth-*/)
    # The C++ runtime and readline are inside: only the C library is asked for, and terminfo
    # is loaded for a player at a terminal alone, so a script starts without it.
    readelf -W -d "$unpacked/bin/voidmoth" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' >"$scratch/needed"
    while read -r library; do
        case $library in
        libc.so.*|libm.so.*|ld-linux-x86-64.so.*) ;;
        *) fail "the portable game needs $library" ;;
        esac
    done <"$scratch/needed"
    # The newest version of the C library it asks for is the one the README names.
    if can objdump; then
        newest=$(objdump -T "$unpacked/bin/voidmoth" | grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -V | tail -n 1)
        echo "the portable game asks for glibc $newest at least"
        grep -q "(glibc $newest)" "$source/README.md" || fail "the README does not name glibc $newest"
    fi
    readelf -W -S "$unpacked/bin/voidmoth" | grep -q '\.symtab' && fail "the portable game is not stripped"
    # At a terminal the linked readline edits through the terminfo loaded then: "sore" with
    # the cursor moved back three and a "c" typed there is drawn by the terminal's own insert
    # (ESC [ 1 @) and read as "score".
    if can script; then
        printf '1\n16\n\nsore\033[D\033[D\033[Dc\nquit\ny\nn\n' \
            | env -i PATH=/usr/bin:/bin HOME="$scratch/home" TERM=xterm script -qec "$unpacked/bin/voidmoth" /dev/null \
            >"$scratch/terminal.out" 2>&1 || fail "the portable game at a terminal: $(cat -v "$scratch/terminal.out")"
        grep -q "$(printf 'sore\b\b\b\033\\[1@c')" "$scratch/terminal.out" \
            && [ "$(grep -c 'You have 0 points' "$scratch/terminal.out")" = 2 ] \
            || fail "the portable game edited no line at a terminal: $(cat -v "$scratch/terminal.out")"
    fi
    # Moved whole, it still finds its data.
    mv "$unpacked" "$scratch/root"
    bin=bin data=share ;;
source)
    need tar
    (cd "$build" && cpack --config CPackSourceConfig.cmake -B "$scratch/package" >/dev/null)
    archive=$(ls "$scratch"/package/voidmoth-*.tar.gz)
    top=$(basename "$archive" .tar.gz)
    tar -tzf "$archive" | sed -n "s|^$top/||p" | grep -v '/$' | sort >"$scratch/packed"
    [ "$(tar -tzf "$archive" | grep -cv "^$top/")" = 0 ] || fail "files outside $top/"
    grep -E '^(build|build-[^/]*|play)/|(^|/)node_modules/' "$scratch/packed" \
        && fail "build output in the source tarball"
    if has git && git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
        # Every file of the repository is in it, and nothing the repository ignores.
        git -C "$source" ls-files | sort >"$scratch/tracked"
        missing=$(comm -23 "$scratch/tracked" "$scratch/packed")
        [ -z "$missing" ] || fail "missing from the source tarball: $missing"
        ignored=$(cd "$source" && git check-ignore --no-index --stdin <"$scratch/packed" || true)
        [ -z "$ignored" ] || fail "ignored files in the source tarball: $ignored"
    fi
    # And the game builds from it alone.
    tar -C "$scratch" -xzf "$archive"
    cmake -S "$scratch/$top" -B "$scratch/built" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$scratch/built" -j"$(nproc)" >/dev/null
    "$scratch/built/voidmoth" --version | grep -q "^voidmoth " || fail "the game built from the source tarball"
    echo "ok: source ($(wc -l <"$scratch/packed") files, $(du -k "$archive" | cut -f1) KiB)"
    exit 0 ;;
minimal)
    # A minimal installation of this release (debootstrap's minbase from the mirror apt uses),
    # kept between runs in the cache directory, with the portable tarball unpacked by the
    # README's line and played from an empty home, with /proc and without.
    need debootstrap chroot mount
    [ "$(id -u)" = 0 ] || { echo "not root: not checked"; exit 77; }
    . /etc/os-release
    release=$VERSION_CODENAME
    mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -m 1 /debian$ || true)
    [ -n "$mirror" ] || mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) .*/\2/p' /etc/apt/sources.list | head -n 1)
    [ -n "$mirror" ] || fail "no Debian mirror in apt's sources"
    cache=${VOIDMOTH_CI_CACHE:-/var/cache/voidmoth-ci}
    base=$cache/$release-minbase-$(dpkg-query -W -f='${Version}' debootstrap).tar
    if [ ! -f "$base" ]; then
        mkdir -p "$cache" "$scratch/made"
        debootstrap --variant=minbase "$release" "$scratch/made" "$mirror" >"$scratch/debootstrap.log" 2>&1 \
            || { tail -n 20 "$scratch/debootstrap.log" >&2; fail "debootstrap $release $mirror"; }
        tar -C "$scratch/made" -cf "$base.part" . && mv "$base.part" "$base"
        rm -rf "$scratch/made"
    fi
    make_portable
    system=$scratch/system
    mkdir "$system" && tar -C "$system" -xf "$base"
    trap 'umount "$system/proc" 2>/dev/null || true; rm -rf "$scratch"' EXIT
    [ -e "$system/usr/lib/x86_64-linux-gnu/libreadline.so.8" ] && fail "the minimal root has readline"
    mkdir -p "$system/home/player" "$system/games"
    cp "$tarball" "$system/games/"
    start=$(readme_line 'tar -xzf ')
    in_system() {    # in_system SCRIPT OUTPUT
        printf "$1" | chroot "$system" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/player \
            /bin/sh -c "cd /games && $start" >"$2" 2>&1
    }
    # Without /proc the game cannot tell where it was unpacked, and says what to do.
    in_system '1\n16\n\nscore\nquit\ny\nn\n' "$scratch/without-proc" \
        || fail "exit status $? without /proc: $(cat "$scratch/without-proc")"
    grep -q 'mount /proc' "$scratch/without-proc" || fail "without /proc: $(cat "$scratch/without-proc")"
    mount -t proc proc "$system/proc"
    rm -rf "$system/games/voidmoth-"*/
    in_system '1\n16\n\nsave\ns\nfirst game\nquit\ny\nn\n' "$scratch/played" \
        || fail "exit status $? in the minimal root: $(cat "$scratch/played")"
    grep -q 'Game Over.' "$scratch/played" || fail "the portable game did not play: $(cat "$scratch/played")"
    [ -f "$system/home/player/.local/share/voidmoth/voidmoth.001" ] || fail "no save in the empty home"
    umount "$system/proc"

    # The README's Play line in a minimal installation with only a compiler, make and CMake added
    # (kept in the cache too): it builds the game without GoogleTest, readline or terminfo and
    # plays; the Test line there stops at once, naming GoogleTest's package.
    compiler="g++=4:12.2.0-3 make=4.3-4.1 cmake=3.25.1-1"
    tools=$cache/$release-minbase-$(dpkg-query -W -f='${Version}' debootstrap)-$(echo "$compiler" | tr ' =:' '_.-').tar
    builder=$scratch/builder
    mkdir "$builder" && tar -C "$builder" -xf "$base"
    trap 'umount "$system/proc" "$builder/proc" 2>/dev/null || true; rm -rf "$scratch"' EXIT
    if [ ! -f "$tools" ]; then
        mount -t proc proc "$builder/proc"
        { chroot "$builder" apt-get update && chroot "$builder" /usr/bin/env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends $compiler; } >"$scratch/apt.log" 2>&1 \
            || { tail -n 20 "$scratch/apt.log" >&2; fail "installing $compiler in the minimal root"; }
        umount "$builder/proc"
        rm -rf "$builder"/var/lib/apt/lists/* "$builder"/var/cache/apt/archives/*.deb
        tar -C "$builder" -cf "$tools.part" . && mv "$tools.part" "$tools"
    else
        rm -rf "$builder" && mkdir "$builder" && tar -C "$builder" -xf "$tools"
    fi
    mkdir "$builder/src"
    tar -C "$source" --exclude=./.git --exclude=./build --exclude='./build-*' --exclude=./play \
        --exclude=./web/node_modules -cf - . | tar -C "$builder/src" -xf -
    in_builder() {    # in_builder LINE SCRIPT OUTPUT
        printf "$2" | chroot "$builder" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root \
            /bin/sh -c "cd /src && $1" >"$3" 2>&1
    }
    play_line=$(readme_line 'cmake -S . -B build >/dev/null')
    in_builder "$play_line" '1\n16\n\nscore\nquit\ny\nn\n' "$scratch/play-line" \
        || fail "the README's Play line with only a compiler, make and CMake: $(tail -n 20 "$scratch/play-line")"
    grep -q 'Game Over.' "$scratch/play-line" || fail "the Play line's game did not play: $(cat "$scratch/play-line")"
    rm -rf "$builder/src/build"
    test_line=$(readme_line 'cmake -S . -B build -DVOIDMOTH_WERROR=ON')
    in_builder "$test_line" '' "$scratch/test-line" && fail "the Test line went on without GoogleTest"
    grep -q "install Debian's package libgtest-dev" "$scratch/test-line" \
        || fail "the Test line without GoogleTest: $(tail -n 20 "$scratch/test-line")"
    echo "ok: minimal ($release from $mirror)"
    exit 0 ;;
startup)
    need dpkg-deb hyperfine python3
    make_package
    dpkg -x "$deb" "$scratch/packaged"
    make_portable
    unpack_portable "$scratch/portable" ''
    portable=$(ls -d "$scratch"/portable/voidmoth-*/)bin/voidmoth
    packaged=$scratch/packaged/usr/games/voidmoth
    # The time budgets beside their yardsticks (bench/TerminalBench.sh), with the build's own
    # game as the plain one.
    sh "$source/bench/TerminalBench.sh" "$source" "$build/voidmoth" "$packaged" "$portable"
    exit 0 ;;
*) fail "unknown mode $mode" ;;
esac
root=$scratch/root
share=${data%/games}
for file in "$bin/voidmoth" "$data/voidmoth/voidmoth.dat" "$data/voidmoth/voidmoth.000" \
            "$share/man/man6/voidmoth.6.gz" "$share/doc/voidmoth/README.md" \
            "$share/doc/voidmoth/copyright" "$share/doc/voidmoth/changelog.gz" \
            "$share/applications/voidmoth.desktop" "$share/icons/hicolor/scalable/apps/voidmoth.svg" \
            "$share/metainfo/invalid.voidmoth.voidmoth.metainfo.xml"; do
    [ -f "$root/$file" ] || fail "$file is not installed"
done
# The licence's text beside the game, but not in the package: its systems hold it already.
# Only the package has the lintian overrides.
licence=$root/$share/doc/voidmoth/LICENSE
if [ "$mode" = package ]; then
    [ ! -e "$licence" ] || fail "the package holds a copy of the licence"
    grep -q '/usr/share/common-licenses/GPL-3' "$root/$share/doc/voidmoth/copyright" || fail "copyright"
    [ -f "$root/$share/lintian/overrides/voidmoth" ] || fail "no lintian overrides in the package"
else
    cmp -s "$licence" "$source/LICENSE" || fail "the licence is not installed"
    [ ! -e "$root/$share/lintian" ] || fail "lintian overrides outside the package"
fi
if can rsvg-convert; then
    for size in 16 22 24 32 48 64 128 256; do
        icon=$root/$share/icons/hicolor/${size}x$size/apps/voidmoth.png
        [ -f "$icon" ] || fail "no ${size}x$size icon"
        # The width and height of a PNG are the big-endian words at bytes 16 and 20.
        [ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] \
            || fail "the ${size}x$size icon has the wrong size"
    done
fi

# The changelog and the software centre's releases come from the release notes, newest first,
# and begin with this version.
version=$("$root/$bin/voidmoth" --version | sed -n '1s/^voidmoth //p')
metainfo=$root/$share/metainfo/invalid.voidmoth.voidmoth.metainfo.xml
[ "$(zcat "$root/$share/doc/voidmoth/changelog.gz" | head -n 1)" = "voidmoth ($version) unstable; urgency=medium" ] \
    || fail "the changelog does not begin with version $version"
[ "$(grep -m 1 -o '<release version="[^"]*"' "$metainfo")" = "<release version=\"$version\"" ] \
    || fail "the software centre's releases do not begin with version $version"

# The desktop entry and the software centre's entry.
if can desktop-file-validate; then
    desktop-file-validate "$root/$share/applications/voidmoth.desktop" || fail "desktop-file-validate"
fi
if can appstreamcli; then
    appstreamcli validate --pedantic --no-net --no-color \
        "$metainfo" >"$scratch/appstream" 2>&1 \
        || { cat "$scratch/appstream" >&2; fail "appstreamcli validate"; }
    grep -E '^[EW]:' "$scratch/appstream" && fail "appstreamcli validate warns"
    # A software centre's catalogue, composed from the package as a distribution composes
    # it, shows the game with its icon (appstreamcli's compose addon, appstream-compose).
    if [ "$mode" = package ]; then
        if appstreamcli compose --help >/dev/null 2>&1; then
            appstreamcli compose --no-net --no-color --origin=voidmoth --prefix=/usr \
                --result-root="$scratch/catalogue" "$root" >"$scratch/compose" 2>&1 \
                || { cat "$scratch/compose" >&2; fail "appstreamcli compose"; }
            catalogue=$scratch/catalogue/usr/share/swcatalog
            zcat "$catalogue/xml/voidmoth.xml.gz" | grep -q '<icon type="cached"' \
                || fail "the composed catalogue has no icon: $(cat "$scratch/compose")"
            ls "$catalogue"/icons/voidmoth/*/invalid.voidmoth.voidmoth.png >/dev/null 2>&1 \
                || fail "no icon in the composed catalogue"
        elif [ -n "${CI:-}" ]; then
            fail "appstreamcli compose is not installed (appstream-compose)"
        else
            echo "no appstreamcli compose: not checked"
        fi
    fi
fi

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

rm -rf "$scratch/home"    # whatever an earlier start left there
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

# The man page renders without a warning and names where the data was installed.
page=$root/$share/man/man6/voidmoth.6.gz
zcat "$page" | grep -q '@[A-Z_]*@' && fail "the man page has an unfilled @VARIABLE@"
if can groff; then
    warnings=$(zcat "$page" | groff -ww -z -man 2>&1) || fail "groff failed"
    [ -z "$warnings" ] || fail "groff: $warnings"
fi
if can man; then
    MANWIDTH=80 man -l "$page" 2>"$scratch/man.err" >"$scratch/man.out" || fail "man -l"
    grep -q 'voidmoth - a text adventure' "$scratch/man.out" || fail "man -l shows no name"
    [ ! -s "$scratch/man.err" ] || fail "man: $(cat "$scratch/man.err")"
    [ "$mode" != package ] || grep -q '/usr/share/games/voidmoth' "$scratch/man.out" \
        || fail "the man page does not name /usr/share/games/voidmoth"
fi
echo "ok: $mode"
