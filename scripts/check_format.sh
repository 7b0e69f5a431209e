#!/usr/bin/env bash
# Every C++ source of the repository follows its .clang-format; prints the
# files that do not and fails, so a change can be put right with
#   clang-format -i FILE...
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
command -v clang-format >/dev/null 2>&1 || { echo "clang-format is not installed" >&2; exit 1; }
differ=()
while IFS= read -r file; do
    clang-format "$file" | cmp -s - "$file" || differ+=("$file")
done < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ ${#differ[@]} -gt 0 ]; then
    echo "Not formatted by .clang-format (${#differ[@]} files):"
    printf '  %s\n' "${differ[@]}"
    exit 1
fi
echo "format: every source file follows .clang-format"
