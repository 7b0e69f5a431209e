#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-
# behaviour sanitizers, coverage), runs each from the seed corpus for a fixed
# number of runs and prints the runs, the failures and the line coverage of
# the files each target reads.
#   scripts/fuzz.sh                 short runs, as ./test makes them
#   FUZZ_RUNS=10000000 scripts/fuzz.sh   a long run
#   FUZZ_SECONDS=600 scripts/fuzz.sh     or ten minutes a target
#   FUZZ_COVERAGE_FILES=1 scripts/fuzz.sh  and the coverage of each reader file
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-fuzz"
runs=${FUZZ_RUNS:-20000}
seconds=${FUZZ_SECONDS:-0}

CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBIT_FUZZ=ON >/dev/null
if ! cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >"$build/build.log" 2>&1; then
    grep -E 'error|Error' -A3 "$build/build.log" | head -n 40
    echo "fuzz targets: the build failed"
    exit 1
fi

# The files whose lines each target is there to reach.
declare -A covers=(
    [record_codecs_fuzz]="investments/data/portfolio_file.cpp investments/data/investment_file.cpp accounts/data/account_store.cpp utilities/data/settings_file.cpp prices/data/ticker_register.cpp investments/data/subportfolio_list.cpp investments/data/name_register.cpp core/number_field.cpp"
    [file_readers_fuzz]="investments/data/portfolio_file.cpp investments/data/investment_file.cpp accounts/data/account_store.cpp prices/data/ticker_register.cpp investments/data/subportfolio_list.cpp utilities/data/settings_file.cpp core/whole_file.cpp platform/record_file.cpp"
    [data_rewrites_fuzz]="irr/data/irr_work_file.cpp utilities/data/note_pad_file.cpp networth/data/net_worth_files.cpp investments/data/transaction_rewrite.cpp core/whole_file.cpp investments/data/name_register.cpp accounts/data/account_store.cpp prices/data/ticker_register.cpp investments/data/portfolio_file.cpp investments/data/subportfolio_list.cpp investments/data/investment_file.cpp"
    [key_decoder_fuzz]="platform/terminal/key_decoder.cpp"
    [number_layout_fuzz]="core/number_layout.cpp"
    [price_import_fuzz]="tools/data/price_import.cpp"
    [integrity_check_fuzz]="tools/data/integrity_check.cpp tools/data/integrity_check_records.cpp networth/data/net_worth_files.cpp utilities/data/note_pad_file.cpp irr/data/irr_work_file.cpp"
    [transaction_import_fuzz]="imports/data/csv_rows.cpp imports/data/import_lines.cpp imports/data/import_mapping.cpp imports/data/journal_lines.cpp imports/data/transaction_import.cpp"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for target in "$build"/*_fuzz; do
    name=$(basename "$target")
    seeds="$here/fuzz/corpus/${name%_fuzz}"
    corpus="$work/corpus-$name"
    mkdir -p "$corpus"
    [ -d "$seeds" ] && cp "$seeds"/* "$corpus"/ 2>/dev/null || true
    limit=(-runs="$runs")
    [ "$seconds" != 0 ] && limit=(-max_total_time="$seconds")
    if ! (cd "$work" && LLVM_PROFILE_FILE="$work/$name-%p.profraw" \
            "$target" "${limit[@]}" -max_len=4096 -timeout=10 -rss_limit_mb=512 "$corpus" \
            >"$work/$name.log" 2>&1); then
        failures=$((failures + 1))
        echo "$name: FAILED"; grep -a "ERROR: \|broken promise\|^SUMMARY" "$work/$name.log" | head -n 5; tail -n 30 "$work/$name.log"
        continue
    fi
    done_runs=$(grep -o 'Done [0-9]* runs' "$work/$name.log" | awk '{print $2}')
    llvm-profdata merge -sparse "$work/$name"-*.profraw -o "$work/$name.profdata"
    sources=()
    for file in ${covers[$name]:-}; do sources+=("$here/$file"); done
    coverage=$(llvm-cov report "$target" -instr-profile="$work/$name.profdata" "${sources[@]}" 2>/dev/null |
        awk '/^TOTAL/ {print $10}')
    echo "$name: $done_runs runs, 0 failures, line coverage of the files it reads ${coverage:-?}"
done
# The reader files as one: each line counts as reached when any target reaches it.
objects=()
for target in "$build"/*_fuzz; do [ -f "$work/$(basename "$target").profdata" ] && objects+=(-object "$target"); done
if [ ${#objects[@]} -gt 0 ]; then
    llvm-profdata merge -sparse "$work"/*.profdata -o "$work/all.profdata"
    sources=()
    for file in $(printf '%s\n' "${covers[@]}" | tr ' ' '\n' | sort -u); do sources+=("$here/$file"); done
    llvm-cov report "${objects[@]:1}" -instr-profile="$work/all.profdata" "${sources[@]}" 2>/dev/null |
        tee "$work/all.txt" | awk '/^TOTAL/ {print "reader files, all targets together: line coverage " $10}'
    if [ -n "${FUZZ_COVERAGE_FILES:-}" ]; then grep -v "^-" "$work/all.txt" | awk 'NF > 9 {print $1, $10}'; fi
fi
echo "fuzz targets: $failures failed"
[ "$failures" = 0 ]
