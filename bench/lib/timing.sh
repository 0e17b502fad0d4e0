# Sourced by the companion's benchmark scripts: how long a command takes, and
# the median of a column of numbers.

# The wall-clock seconds of one run of a command, its output thrown away.
seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" > /dev/null
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
}

# The median of the numbers on standard input, one a line (the lower of the two
# middle ones for an even count).
median() {
    sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
