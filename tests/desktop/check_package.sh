#!/usr/bin/env bash
# The Debian package holds what an install puts in place, the command-line program and its
# manual page among it, and lintian finds no error in it.
# usage: check_package.sh BUILD_DIR
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$work/package" \
    -D CPACK_PACKAGING_INSTALL_PREFIX=/usr >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/*.deb)

dpkg-deb -x "$deb" "$work/unpacked"
DESTDIR=$work/installed cmake --install "$build_dir" --prefix /usr >/dev/null
(cd "$work/unpacked" && find . -type f | sort) >"$work/unpacked.txt"
(cd "$work/installed" && find . -type f | sort) >"$work/installed.txt"
if ! diff -u "$work/installed.txt" "$work/unpacked.txt"; then
    echo "FAIL: the package does not hold what an install puts in place"
    exit 1
fi

for file in ./usr/games/sudoku-glomper-cli ./usr/libexec/sudoku-glomper/sudoku-glomper-documents \
    ./usr/share/man/man6/sudoku-glomper-cli.6.gz; do
    grep -qx "$file" "$work/unpacked.txt" || { echo "FAIL: the package lacks $file"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'qt6-qpa-plugins' || { echo "FAIL: Depends"; exit 1; }
lintian --fail-on error "$deb"
echo "package checked: $(wc -l <"$work/unpacked.txt") files"
