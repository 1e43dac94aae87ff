#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer (and AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each over its seed corpus for a bounded time.
#
#   scripts/fuzz.sh --coverage [TARGET...]    the lines of src/project/ and src/entry/ that the seeds, the
#                                             regression inputs and the kept corpus reach (build-coverage/)
#   scripts/fuzz.sh [SECONDS [TARGET...]]     SECONDS per target, 60 by default;
#                                             targets: project text zip ini chartoptions import sorts
#
# The build goes to build-fuzz/ (or $TESSARO_FUZZ_BUILD); SECONDS 0 only builds. Inputs that reach new code are
# kept in build-fuzz/corpus/<target>, so a second run starts where the first stopped; the seeds in
# tests/data/fuzz/<target> and the minimised corpus of the last campaign, tests/data/fuzz/corpus/<target>
# (scripts/fuzz-campaign.sh), are read and stay as they are. A crash, a hang, a leak or an out-of-memory is written to build-fuzz/findings/<target>/ and makes
# the script fail once every target has run. Such an input belongs in tests/data/fuzz/regressions/<target>/
# with its fix: the replay test runs every file there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ "${1:-}" = "--coverage" ]; then
  shift
  targets=("$@")
  [ ${#targets[@]} -gt 0 ] || targets=(project text zip ini import sorts)
  build="$here/build-coverage"
  "$here/scripts/setup-deps.sh"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DTESSARO_FUZZ=ON -DTESSARO_FUZZ_COVERAGE=ON -DTESSARO_BUILD_TESTS=OFF -DTESSARO_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" --target fuzzers
  rm -rf "$build/profiles" && mkdir -p "$build/profiles"
  objects=()
  for t in "${targets[@]}"; do
    inputs=()
    for d in "$here/tests/data/fuzz/$t" "$here/tests/data/fuzz/regressions/$t" "$here/tests/data/fuzz/corpus/$t" \
             "$here/build-fuzz/corpus/$t"; do
      [ -d "$d" ] && inputs+=("$d")
    done
    # -runs=0: each input once, nothing new generated.
    LLVM_PROFILE_FILE="$build/profiles/$t-%p.profraw" "$build/fuzz/fuzz_$t" -runs=0 -rss_limit_mb=4096 \
        "${inputs[@]}" >"$build/coverage-$t.log" 2>&1 || echo "fuzz_$t stopped on an input; see $build/coverage-$t.log"
    objects+=(-object "$build/fuzz/fuzz_$t")
  done
  llvm-profdata merge -sparse "$build"/profiles/*.profraw -o "$build/fuzz.profdata"
  # The first object is given without -object.
  llvm-cov report "${objects[@]:1}" -instr-profile="$build/fuzz.profdata" \
      "$here/src/project" "$here/src/entry" | tee "$build/coverage.txt"
  llvm-cov show "${objects[@]:1}" -instr-profile="$build/fuzz.profdata" -format=html \
      -output-dir="$build/coverage-html" "$here/src/project" "$here/src/entry" >/dev/null
  echo "line by line: $build/coverage-html/index.html"
  exit 0
fi

seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(project text zip ini chartoptions import sorts)
build="${TESSARO_FUZZ_BUILD:-$here/build-fuzz}"

"$here/scripts/setup-deps.sh"
start=$SECONDS
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DTESSARO_FUZZ=ON -DTESSARO_BUILD_TESTS=OFF -DTESSARO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzzers
echo "fuzz build: $((SECONDS - start)) s"
[ "$seconds" -gt 0 ] || exit 0
start=$SECONDS

# Our own leaks are findings; see tests/lsan.supp for the ones that are not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
summary=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  log="$build/fuzz-$t.log"
  mkdir -p "$corpus" "$findings"
  extra=()
  [ -d "$here/tests/data/fuzz/regressions/$t" ] && extra+=("$here/tests/data/fuzz/regressions/$t")
  [ -d "$here/tests/data/fuzz/corpus/$t" ] && extra+=("$here/tests/data/fuzz/corpus/$t")
  dict=()
  [ -f "$here/fuzz/$t.dict" ] && dict=("-dict=$here/fuzz/$t.dict")
  # The text target is about the reader's sections: inputs of a few kilobytes reach them all, and run fast.
  [ "$t" = text ] && dict+=("-max_len=8192")
  echo "== fuzz_$t: ${seconds} s"
  if "$build/fuzz/fuzz_$t" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$here/tests/data/fuzz/$t" "${extra[@]}" >"$log" 2>&1; then
    status=ok
  else
    status=FAILED
    failed+=("$t")
    tail -n 60 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  summary+=("$(printf '%-8s %-7s executions %-10s cov %-6s ft %s' "$t" "$status" "${runs:-?}" "${cov:-?}" "${ft:-?}")")
done

printf '%s\n' "${summary[@]}"
echo "fuzz run: $((SECONDS - start)) s"
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found problems in: ${failed[*]} (inputs in $build/findings/, logs in $build/fuzz-*.log)" >&2
  exit 1
fi
