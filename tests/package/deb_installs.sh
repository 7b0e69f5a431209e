#!/usr/bin/env bash
# The Debian package of a build installs into a clean tree and runs there.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The libraries it depends on are the host's; only the package goes in.
dpkg --root="$root" --force-depends --force-script-chrootless -i "$deb" >/dev/null 2>&1
test "$("$root/usr/bin/quorbit" --version)" = "quorbit ${2}"
test "$("$root/usr/bin/quorbit-setup" --version)" = "quorbit-setup ${2}"
test "$("$root/usr/bin/quorbit-tools" --version)" = "quorbit-tools ${2}"
test "$("$root/usr/bin/quorbit-pdf" --version)" = "quorbit-pdf ${2}"
# The PDF machinery is the filter's alone.
if ldd "$root/usr/bin/quorbit" | grep -E 'cairo|X11|fontconfig'; then
    echo "quorbit loads the PDF libraries" >&2
    exit 1
fi
printf 'PRINTED\r\n' | "$root/usr/bin/quorbit-pdf" "$work/job.pdf" >/dev/null
test "$(head -c 5 "$work/job.pdf")" = "%PDF-"
if command -v man >/dev/null; then
    man -l "$root/usr/share/man/man1/quorbit.1" | grep "portfolio manager" >/dev/null
    man -l "$root/usr/share/man/man1/quorbit-tools.1" | grep "supplementary programs" >/dev/null
fi
echo "installed $(basename "$deb") and ran it"
