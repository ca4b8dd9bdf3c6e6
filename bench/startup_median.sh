#!/bin/bash
# Whole-process time of a command, the median of N runs in milliseconds:
#   bench/startup_median.sh N COMMAND [ARG...]
# The command's output is discarded; its exit status is not looked at.
set -u
if [ $# -lt 2 ]; then
    echo "usage: $0 RUNS COMMAND [ARG...]" >&2
    exit 2
fi
runs=$1
shift
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
done | sort -n | awk '{t[NR] = $1} END {printf "%.1f ms (median of %d)\n", t[int((NR + 1) / 2)] / 1000, NR}'
