#!/bin/sh
# Plays every walkthrough in tests/walkthroughs through the program (build/voidmoth unless
# another is given) on the shipped data and writes what the game prints as NAME.out beside
# NAME.in. The first line of NAME.in is its title and is not played. Review the changes with
# "git diff tests/walkthroughs".
#
#     tools/regenerate-walkthroughs.sh [PROGRAM]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$root/build/voidmoth}")
if [ ! -x "$game" ]; then
    echo "Build the game first: $game is missing." >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for script in "$root"/tests/walkthroughs/*.in; do
    rm -f "$work"/*
    cp "$root/data/voidmoth.dat" "$root/data/voidmoth.000" "$work/"
    tail -n +2 "$script" > "$work/.input"
    (cd "$work" && "$game" < .input) > "${script%.in}.out"
    echo "$(basename "${script%.in}"): $(grep -c '' "${script%.in}.out") lines"
done
