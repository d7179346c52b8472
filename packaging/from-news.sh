#!/bin/sh
# Makes the package's changelog and the software centre's list of releases from the release
# notes, so that the releases are written down once.
#
#     from-news.sh changelog NEWS CONTACT       the Debian changelog, on standard output
#     from-news.sh metainfo NEWS TEMPLATE       TEMPLATE with its @RELEASES@ line replaced
#
# NEWS holds, after a preamble, one section per release, the newest first: a line
# "VERSION, DAY MONTH YEAR", a line of dashes, then items each starting with "- ".
set -eu
mode=$1 news=$2
export LC_ALL=C

# One line per item: "VERSION<tab>ISO DATE<tab>MAIL DATE<tab>TEXT", the releases in order.
# A release without an item is a mistake in NEWS.
items() {
    awk '
    function flush() { if (text != "") print version "\t" iso "\t" mail "\t" text; text = "" }
    function fail(message) { print "from-news: " message > "/dev/stderr"; failed = 1; exit 1 }
    function check() { if (version != "" && !items) fail("no item for " version) }
    function when(day, format,    command, result) {
        command = "date -u -d \"" day "\" \"+" format "\""
        if ((command | getline result) <= 0) fail("bad date " day)
        close(command)
        return result
    }
    /^[0-9]+\.[0-9]+\.[0-9]+, / {
        flush(); check()
        version = $0; sub(/,.*/, "", version)
        day = $0; sub(/^[^,]*, /, "", day)
        # Releases of one day follow each other by the hour, the newest at 23:00, so that
        # each changelog entry is later than the one below it.
        same = day == lastday ? same + 1 : 0; lastday = day
        iso = when(day, "%Y-%m-%d"); mail = when(day, "%a, %d %b %Y " sprintf("%02d", 23 - same) ":00:00 +0000")
        items = 0; next
    }
    version == "" || /^-+$/ { next }
    /^- / { flush(); text = substr($0, 3); items++; next }
    /^ +[^ ]/ && text != "" { line = $0; sub(/^ +/, "", line); text = text " " line; next }
    /^$/ { flush(); next }
    { fail("unexpected line " NR ": " $0) }
    END { if (!failed) { flush(); check() } }
    ' "$news"
}

list=$(items)
case $mode in
changelog)
    contact=$3
    printf '%s\n' "$list" | awk -F '\t' -v contact="$contact" '
    # An item as the changelog writes it: "  * " and lines of at most 78 columns.
    function item(text,    n, words, i, line) {
        n = split(text, words, " "); line = "  *"
        for (i = 1; i <= n; i++) {
            if (length(line) + 1 + length(words[i]) > 78) { print line; line = "   " }
            line = line " " words[i]
        }
        print line
    }
    function close_entry() { if (version != "") print "\n -- " contact "  " mail "\n" }
    $1 != version { close_entry(); version = $1; mail = $3; print "voidmoth (" version ") unstable; urgency=medium\n" }
    { item($4) }
    END { close_entry() }
    ' | sed '$d' ;;
metainfo)
    template=$3
    releases=$(printf '%s\n' "$list" | awk -F '\t' '
    function xml(text) { gsub(/&/, "\\&amp;", text); gsub(/</, "\\&lt;", text); gsub(/>/, "\\&gt;", text); return text }
    function close_release() { if (version != "") print "        </ul>\n      </description>\n    </release>" }
    $1 != version {
        close_release(); version = $1
        print "    <release version=\"" version "\" date=\"" $2 "\">\n      <description>\n        <ul>"
    }
    { print "          <li>" xml($4) "</li>" }
    END { close_release() }
    ')
    awk -v releases="$releases" '/@RELEASES@/ { print releases; next } { print }' "$template" ;;
*)
    echo "from-news: unknown mode $mode" >&2; exit 2 ;;
esac
