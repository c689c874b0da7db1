#!/bin/sh
# Runs the fuzz targets built in <build> (fuzz/fuzz_<name>) for <seconds>
# each, starting from fuzz/corpus/<name>: all of them, or those named.
# Exits non-zero when a target found a crash, a hang, a leak or, for the
# archive targets, an allocation larger than their limit; the input that
# did it is in <build>/findings/<name>/.
set -u
cd "$(dirname "$0")/.."
root=$(pwd)
build=$1
seconds=$2
shift 2
if [ $# -eq 0 ]; then
  set -- $(for f in fuzz/*.cpp; do basename "$f" .cpp; done)
fi

# The targets that read an archive or a container as it comes from outside.
# Nothing in such a file may size an allocation before it is checked, and
# none of them needs more than a few MiB for its largest genuine input, so a
# single request of 512 MiB or more is a finding (libFuzzer's malloc limit),
# and so is a process that grows beyond 1 GiB. Requests beyond 2 GiB are
# refused by the address sanitizer before it maps them: for a block of many
# GiB its shadow memory alone would pass the RSS limit before libFuzzer saw
# the request, and the report would lose the allocation's stack.
archive_targets="zip_archive zip_file zip_volumes lock_container firmware_package"
archive_limits="-malloc_limit_mb=512 -rss_limit_mb=1024"
archive_asan="max_allocation_size_mb=2048"
other_limits="-rss_limit_mb=2048"

# As under make sanitize: the leaks of libraries outside this tree that are
# known and not ours are suppressed (fontconfig's start-up), and an
# undefined-behaviour report comes with its stack.
asan_options="check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan-suppressions.txt"
export UBSAN_OPTIONS="print_stacktrace=1"

failed=""
for name in "$@"; do
  program="$build/fuzz/fuzz_$name"
  if [ ! -x "$program" ]; then
    echo "== $name: $program is missing"
    failed="$failed $name"
    continue
  fi
  case " $archive_targets " in
    *" $name "*) limits=$archive_limits; asan="$asan_options:$archive_asan" ;;
    *) limits=$other_limits; asan=$asan_options ;;
  esac
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  echo "== $name: $seconds s ($limits)"
  if ! ASAN_OPTIONS=$asan "$program" -max_total_time="$seconds" -timeout=10 $limits -print_final_stats=1 \
      -artifact_prefix="$build/findings/$name/" "$build/corpus/$name" "fuzz/corpus/$name" \
      >"$build/findings/$name.log" 2>&1; then
    failed="$failed $name"
    tail -40 "$build/findings/$name.log"
  else
    grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$build/findings/$name.log"
  fi
done

if [ -n "$failed" ]; then
  echo "fuzz findings:$failed (inputs in $build/findings/)"
  exit 1
fi
echo "no findings"
