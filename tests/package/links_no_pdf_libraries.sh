#!/usr/bin/env bash
# The program itself loads none of the PDF machinery: only the print filter
# links cairo and what it pulls in.
set -euo pipefail
libraries=$(ldd "$1")
# A listing without the terminal library is no listing of the program.
grep -q ncursesw <<<"$libraries"
if grep -E 'cairo|X11|xcb|pixman|fontconfig|freetype|png' <<<"$libraries"; then
    echo "$1 loads the PDF libraries" >&2
    exit 1
fi
