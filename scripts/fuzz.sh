#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) into
# build-fuzz/ and runs one target, several, or all of them, each for a given time or
# a given number of executions.
#   scripts/fuzz.sh [--seconds N | --runs N] [--keep] [--list] [TARGET...]
# Each target starts from the corpus kept in the repository (fuzz/corpus/TARGET) and
# the seeds made from the staged game, and writes the inputs it finds into
# build-fuzz/corpus/TARGET only, so a run never changes the repository. --keep then
# merges what it found into fuzz/corpus/TARGET, minimised (libFuzzer -merge=1): the
# next campaign continues from there. A crash leaves its input in
# build-fuzz/findings/TARGET and the script fails. Run long campaigns under `nice -n 19`.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
runs=
list=0
keep=0
targets=()
while (($#)); do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --list) list=1; shift ;;
    --keep) keep=1; shift ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DMARROWICK_FUZZ=ON -DMARROWICK_SHELL=OFF \
  -DMARROWICK_TESTS=OFF -DMARROWICK_BENCHMARKS=OFF -DMARROWICK_DICTIONARY=OFF >/dev/null
all=$(sed -n '/^set(MARROWICK_FUZZ_TARGETS$/,/)/p' fuzz/CMakeLists.txt | sed '1d;s/)//' | tr -s ' \n' ' ')
if ((list)); then
  echo $all
  exit 0
fi
((${#targets[@]})) || read -r -a targets <<<"$all"
cmake --build build-fuzz -j "$(nproc)" --target $(printf 'fuzz-%s ' "${targets[@]}")

if [[ -n $runs ]]; then
  limit=(-runs="$runs")
  what="$runs executions"
else
  limit=(-max_total_time="$seconds")
  what="${seconds}s"
fi
failed=()
for t in "${targets[@]}"; do
  # libFuzzer cuts every input to -max_len, the seeds too: the command rules as staged
  # are twice 64 KB, and cut they would never reach their end line.
  max_len=65536
  [[ $t == commands ]] && max_len=262144
  options=(-max_len="$max_len" -timeout=20 -rss_limit_mb=2048)
  corpus=build-fuzz/corpus/$t
  kept=fuzz/corpus/$t
  findings=build-fuzz/findings/$t
  mkdir -p "$corpus" "$findings"
  sources=("build-fuzz/fuzz/seeds/$t")
  [[ -d $kept ]] && sources+=("$kept")
  echo "== fuzz-$t for $what"
  if ! UBSAN_OPTIONS=print_stacktrace=1 \
      "build-fuzz/fuzz/fuzz-$t" "${limit[@]}" "${options[@]}" -artifact_prefix="$findings/" \
      -print_final_stats=1 "$corpus" "${sources[@]}" 2>"build-fuzz/fuzz-$t.log"; then
    failed+=("$t")
    tail -n 40 "build-fuzz/fuzz-$t.log"
  fi
  grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs' "build-fuzz/fuzz-$t.log" | tail -n 2
  if ((keep)) && [[ ! " ${failed[*]} " =~ " $t " ]]; then
    merged=build-fuzz/merged/$t
    rm -rf "$merged"
    mkdir -p "$merged"
    "build-fuzz/fuzz/fuzz-$t" -merge=1 "${options[@]}" "$merged" "${sources[@]}" "$corpus" \
      2>"build-fuzz/merge-$t.log"
    rm -rf "$kept"
    mkdir -p fuzz/corpus
    mv "$merged" "$kept"
    echo "kept $(find "$kept" -type f | wc -l) inputs in $kept"
  fi
done
if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/findings/)" >&2
  exit 1
fi
