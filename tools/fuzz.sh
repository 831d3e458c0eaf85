#!/usr/bin/env bash
# Fuzzes the clip-file and puppet readers with libFuzzer, under the address and undefined-behaviour sanitizers,
# starting from the pack's own files, and prints the coverage that each reached.
# usage: tools/fuzz.sh [SECONDS per reader, 300; 0 only measures the corpus]   Findings go to build/fuzz/findings/, and the corpus stays in
# build/fuzz/ for the next run.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup/common.sh

seconds=${1:-300}
install_packages packages.txt <(printf 'clang-16\nlibclang-rt-16-dev\nllvm-16\n')
# The layers are shared libraries that allow no undefined symbol, so they take the sanitizers' runtime too.
runtime=$(dirname "$(clang-16 -print-file-name=libclang_rt.asan-x86_64.so)")
flags="-fsanitize=address,undefined,fuzzer-no-link -shared-libasan -fno-sanitize-recover=undefined"
flags+=" -fno-omit-frame-pointer -Wno-unused-command-line-argument"
CC=clang-16 CXX=clang++-16 build build/fuzz fuzz_clip_file -DGLOWBOX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-Wl,-rpath,$runtime" \
  "-DCMAKE_SHARED_LINKER_FLAGS=-shared-libasan -Wl,-rpath,$runtime"
cmake --build build/fuzz --target fuzz_puppet_file --parallel "$(job_count)"

mkdir -p build/fuzz/findings
for reader in clip_file puppet_file; do
  ending=$([[ $reader == clip_file ]] && echo yaml || echo puppets)
  corpus=build/fuzz/corpus-$reader
  mkdir -p "$corpus"
  for seed in $(find assets -name "*.$ending"); do cp "$seed" "$corpus/${seed//\//_}"; done
  ((seconds > 0)) || continue
  echo "== $reader, $seconds s"
  ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 build/fuzz/fuzz_$reader "$corpus" -max_total_time="$seconds" -max_len=65536 \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix=build/fuzz/findings/$reader- -print_final_stats=1 \
    2>&1 | tee build/fuzz/$reader.log | grep -E '^#[0-9]+ +(INITED|DONE)|ERROR|SUMMARY|stat::' || true
done

# How much of the readers the corpus reaches, by line, from a build that counts.
coverage="-fprofile-instr-generate -fcoverage-mapping"
CC=clang-16 CXX=clang++-16 build build/fuzz-coverage fuzz_clip_file -DGLOWBOX_FUZZ=ON "-DCMAKE_C_FLAGS=$coverage" \
  "-DCMAKE_CXX_FLAGS=$coverage" "-DCMAKE_EXE_LINKER_FLAGS=$coverage" "-DCMAKE_SHARED_LINKER_FLAGS=$coverage"
cmake --build build/fuzz-coverage --target fuzz_puppet_file --parallel "$(job_count)"
for reader in clip_file puppet_file; do
  LLVM_PROFILE_FILE=build/fuzz-coverage/$reader.profraw build/fuzz-coverage/fuzz_$reader -runs=0 \
    build/fuzz/corpus-$reader >/dev/null 2>&1
done
llvm-profdata-16 merge -o build/fuzz-coverage/all.profdata build/fuzz-coverage/*.profraw
echo "== lines and branches of the readers that the corpus reaches"
llvm-cov-16 report build/fuzz-coverage/fuzz_clip_file -object build/fuzz-coverage/fuzz_puppet_file \
  -object build/fuzz-coverage/libglowbox_art.so -instr-profile build/fuzz-coverage/all.profdata \
  src/art/{clip_file,clip_maker,placing,direction,cast,puppet_file,puppet_rig,puppet_track,puppet_channels,puppet_score}.cpp
