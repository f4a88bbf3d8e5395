#!/usr/bin/env bash
# Builds the RTF reader's fuzz target with clang (libFuzzer and AddressSanitizer, against
# the system's Qt 6) and runs it on the seed corpus for a number of seconds.
#   fuzz/run_rtf_fuzz.sh SECONDS [WORK_DIR [TABLES]]
# WORK_DIR holds the binary, the corpus the run grows, and any crash or timeout input
# (default: build/rtf_fuzz). TABLES is the code-page-936 tables the build generates
# (default: build/gb18030_tables.cpp). Exits non-zero when the fuzzer finds a failing input.
set -euo pipefail
seconds=${1:?usage: run_rtf_fuzz.sh SECONDS [WORK_DIR]}
src=$(cd "$(dirname "$0")/.." && pwd)
work=${2:-$src/build/rtf_fuzz}
tables=${3:-$src/build/gb18030_tables.cpp}
cxx=${CLANGXX:-clang++}
mkdir -p "$work/corpus"

sources=("$src/fuzz/rtf_fuzz.cpp" "$src"/ui/rtf/*.cpp "$src/common/codec.cpp" "$tables")
headers=("$src"/ui/rtf/*.h "$src/common/codec.h" "$src/common/gb18030_tables.h")
binary="$work/rtf_fuzz"

stale=0
[ -x "$binary" ] || stale=1
for f in "${sources[@]}" "${headers[@]}" "$0"; do
  [ "$f" -nt "$binary" ] && stale=1
done
if [ "$stale" -eq 1 ]; then
  echo "building $binary with $cxx"
  # shellcheck disable=SC2046
  "$cxx" -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
    -fno-sanitize=vptr -fno-sanitize-recover=undefined -I"$src" $(pkg-config --cflags Qt6Gui) \
    "${sources[@]}" -o "$binary.tmp" $(pkg-config --libs Qt6Gui)
  mv "$binary.tmp" "$binary"
fi

# Qt keeps caches alive to the end of the process; leaks are not what this run looks for.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen
# broken pictures are what the fuzzer makes most; the image readers' complaints are noise
export QT_LOGGING_RULES=${QT_LOGGING_RULES:-qt.gui.imageio*=false}
"$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -detect_leaks=0 -print_final_stats=1 -dict="$src/fuzz/rtf.dict" \
  -artifact_prefix="$work/" "$work/corpus" "$src/fuzz/corpus"
