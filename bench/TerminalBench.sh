#!/bin/sh
# The terminal game's time budgets, each measured beside its yardstick in the same run with
# hyperfine, medians of many runs:
# - start-up through sh -c with no input (the world read, the first question asked, the end
#   of input) beside sh -c /bin/true: at most 1.6 times for the plain build and the package,
#   1.3 times for the portable game;
# - each command, from 100,000 lines of the winning walkthrough played again and again to
#   /dev/null, beside sed answering each of those lines: at most 1.5 microseconds a command.
# A busy machine moves these figures by more than their margins: a round over a budget is
# measured again, up to three rounds. The figures are reported; none fails the run. Beside
# them, where a C++ compiler is at hand, the floor of a game on the shared C++ runtime: a
# program that only loads that runtime, started the same way.
#
#     sh bench/TerminalBench.sh SOURCE_DIRECTORY PLAIN [PACKAGED PORTABLE]
#
# PLAIN is a build's voidmoth, played where copies of the data files are; PACKAGED and
# PORTABLE are installed games, played from an empty directory with their saves in a home of
# their own. More programs to compare (a build with some other choice) are more name=program
# arguments after them, timed like the plain build.
set -eu
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
source=$1 plain=$(absolute "$2")
shift 2
scratch=$(mktemp -d /tmp/voidmoth-bench-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/play" "$scratch/empty" "$scratch/home"
cp "$source/data/voidmoth.dat" "$source/data/voidmoth.000" "$scratch/play/"
export HOME="$scratch/home"

# The looped walkthrough: the colours and the title once, then the winning game and a restart
# (its answer and the title's key) until there are 100,000 command lines.
lines=100000
walkthrough=$source/tests/walkthroughs/winning.in
sed -n '2,4p' "$walkthrough" >"$scratch/loop.in"
sed '1,4d;$d' "$walkthrough" >"$scratch/game.in"
printf 'y\n\n' >>"$scratch/game.in"
while [ "$(wc -l <"$scratch/loop.in")" -lt $((lines + 3)) ]; do cat "$scratch/game.in" >>"$scratch/loop.in"; done
head -n $((lines + 3)) "$scratch/loop.in" >"$scratch/commands.in"

# median NAME: the median seconds of the named command in the last hyperfine run.
median() {
    python3 -c 'import json, sys
for result in json.load(open(sys.argv[1]))["results"]:
    if result["command"] == sys.argv[2]: print(result["median"])' "$scratch/run.json" "$1"
}
ratio() { python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.2f}')" "$1" "$2"; }
over() { python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) > float(sys.argv[2]) else 1)" "$1" "$2"; }

# start-up NAME DIRECTORY PROGRAM BUDGET: rounds of the program beside /bin/true.
startup() {
    name=$1 directory=$2 program=$3 budget=$4
    round=1
    while :; do
        (cd "$directory" && hyperfine -N --warmup 30 --runs 300 --style none --export-json "$scratch/run.json" \
            -n true "sh -c /bin/true" -n game "sh -c '$program </dev/null >/dev/null 2>&1'" >/dev/null 2>&1)
        game=$(median game) yardstick=$(median true)
        times=$(ratio "$game" "$yardstick")
        over "$times" "$budget" && [ $round -lt 3 ] || break
        echo "  $name: round $round was over the budget ($times times): measuring again"
        round=$((round + 1))
    done
    verdict=within; over "$times" "$budget" && verdict=OVER
    printf '| start-up, %s | %.2f ms | %.2f ms | %s times | %s (%s times), round %d |\n' "$name" \
        "$(python3 -c "print($game * 1000)")" "$(python3 -c "print($yardstick * 1000)")" "$times" "$verdict" "$budget" $round
}

# floor: one round of a program that needs the shared C++ runtime and does nothing else.
floor() {
    command -v c++ >/dev/null 2>&1 || return 0
    printf 'struct Shape { virtual ~Shape() {} virtual int Sides() { return 0; } };\n%s\n' \
        'int main() { Shape* shape = new Shape; int sides = shape->Sides(); delete shape; return sides; }' \
        >"$scratch/floor.cpp"
    c++ -O2 -Wl,-z,now -o "$scratch/floor" "$scratch/floor.cpp" 2>/dev/null || return 0
    (cd "$scratch/empty" && hyperfine -N --warmup 30 --runs 300 --style none --export-json "$scratch/run.json" \
        -n true "sh -c /bin/true" -n game "sh -c '$scratch/floor </dev/null >/dev/null 2>&1'" >/dev/null 2>&1)
    game=$(median game) yardstick=$(median true)
    printf '| start-up, the shared C++ runtime alone | %.2f ms | %.2f ms | %s times | the floor of the plain build and the package |\n' \
        "$(python3 -c "print($game * 1000)")" "$(python3 -c "print($yardstick * 1000)")" "$(ratio "$game" "$yardstick")"
}

# commands NAME PROGRAM: rounds of the looped walkthrough beside sed.
commands() {
    name=$1 program=$2
    budget=1.5
    round=1
    while :; do
        (cd "$scratch/play" && hyperfine -N --warmup 2 --runs 15 --style none --export-json "$scratch/run.json" \
            -n sed "sed -e s/^/\\>/ $scratch/commands.in" -n game "sh -c '$program <$scratch/commands.in >/dev/null'" \
            >/dev/null 2>&1)
        game=$(python3 -c "print($(median game) * 1e6 / $lines)")
        yardstick=$(python3 -c "print($(median sed) * 1e6 / $lines)")
        over "$game" "$budget" && [ $round -lt 3 ] || break
        echo "  $name: round $round was over the budget ($game µs a command): measuring again"
        round=$((round + 1))
    done
    verdict=within; over "$game" "$budget" && verdict=OVER
    printf '| each command, %s | %.2f µs | %.2f µs | %s times | %s (%s µs), round %d |\n' "$name" "$game" "$yardstick" \
        "$(ratio "$game" "$yardstick")" "$verdict" "$budget" $round
}

echo "| what | the game | its yardstick | ratio | budget |"
echo "| --- | --- | --- | --- | --- |"
floor
startup plain "$scratch/play" "$plain" 1.6
if [ $# -ge 2 ]; then
    startup package "$scratch/empty" "$(absolute "$1")" 1.6
    startup portable "$scratch/empty" "$(absolute "$2")" 1.3
    shift 2
fi
commands plain "$plain"
for other in "$@"; do
    startup "${other%%=*}" "$scratch/play" "$(absolute "${other#*=}")" 1.6
    commands "${other%%=*}" "$(absolute "${other#*=}")"
done
