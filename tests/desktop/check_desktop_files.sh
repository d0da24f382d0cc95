#!/usr/bin/env bash
# The desktop entry, the metadata and the game file type are valid, and an install puts
# every file in its place.
# usage: check_desktop_files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build_dir=$2
desktop=$source_dir/resources/desktop
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop-file-validate "$desktop/net.glomper.SudokuGlomper.desktop" || fail "desktop entry"
grep -qx 'Exec=sudoku-glomper %f' "$desktop/net.glomper.SudokuGlomper.desktop" || fail "Exec line"
grep -qx 'Categories=Game;LogicGame;' "$desktop/net.glomper.SudokuGlomper.desktop" || fail "Categories"
appstreamcli validate --no-net "$desktop/net.glomper.SudokuGlomper.metainfo.xml" || fail "metainfo"

python3 - "$desktop/sudoku-glomper.xml" <<'PY' || fail "MIME type"
import fnmatch, sys, xml.etree.ElementTree as tree
ns = {"m": "http://www.freedesktop.org/standards/shared-mime-info"}
types = tree.parse(sys.argv[1]).getroot().findall("m:mime-type", ns)
assert [t.get("type") for t in types] == ["application/x-sudoku-glomper-game"], types
globs = [g.get("pattern") for g in types[0].findall("m:glob", ns)]
assert any(fnmatch.fnmatch("my game.sdk", g) for g in globs), globs
assert not any(fnmatch.fnmatch("game.sdk.txt", g) for g in globs), globs
PY

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build_dir" --prefix /usr >/dev/null
for file in games/sudoku-glomper games/sudoku-glomper-cli \
    libexec/sudoku-glomper/sudoku-glomper-documents \
    share/applications/net.glomper.SudokuGlomper.desktop \
    share/metainfo/net.glomper.SudokuGlomper.metainfo.xml \
    share/mime/packages/sudoku-glomper.xml \
    share/sudoku-glomper/help/math/sudoku-solver.html share/sudoku-glomper/help/math/index.html \
    share/man/man6/sudoku-glomper.6.gz share/man/man6/sudoku-glomper-cli.6.gz \
    share/doc/sudoku-glomper/copyright \
    share/icons/hicolor/scalable/apps/sudoku-glomper.svg \
    share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/sudoku-glomper.png; do
    [ -f "$root/usr/$file" ] || fail "not installed: $file"
done
[ -x "$root/usr/games/sudoku-glomper" ] || fail "program not executable"
# The program looks for its help pages in ../share/sudoku-glomper/help from its own folder.
[ -f "$root/usr/games/../share/sudoku-glomper/help/math/sudoku-solver.html" ] ||
    fail "help pages not where the program looks for them"

# The installed program starts with a game file argument and keeps running.
game=$root/game.sdk
head -c 162 /dev/zero >"$game"
QT_QPA_PLATFORM=offscreen "$root/usr/games/sudoku-glomper" "$game" &
program=$!
sleep 2
kill -0 "$program" 2>/dev/null || fail "the installed program did not keep running"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true

# The installed command line finds the program its explain and sheet run in; only that one
# loads Qt Gui.
puzzle=4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........
"$root/usr/games/sudoku-glomper-cli" explain -o "$root/explained.html" "$puzzle" &&
    grep -q '<svg' "$root/explained.html" ||
    fail "the installed sudoku-glomper-cli explain wrote no board"
readelf -d "$root/usr/games/sudoku-glomper-cli" | grep -F libQt6Gui >/dev/null &&
    fail "sudoku-glomper-cli loads Qt Gui"

echo "$failures failed"
[ "$failures" -eq 0 ]
