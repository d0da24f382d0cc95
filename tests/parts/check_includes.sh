#!/usr/bin/env bash
# The parts depend on each other one way only, as the README's "How the code is arranged"
# says: each folder includes only the parts it may use, and the game logic no Qt.
# usage: check_includes.sh SOURCE_DIR
set -euo pipefail
cd "$1"
failures=0

# folder: the quoted includes allowed there, as extended regular expressions
rules=(
    "game_unit:view\.h"
    "game_unit/board:board/.*"
    "game_unit/solve:(board|solve)/.*"
    "game_unit/analysis:((board|analysis)/.*|view\.h)"
    "game_unit/generate:(board|solve|analysis|generate)/.*"
    "io_unit:(board/.*|file_names\.h|game_file\.h|puzzle_text\.h)"
    "Unit1/drawing:(board|drawing)/.*|view\.h|widgets/(Canvas|fonts)\.h"
    "Unit1/widgets:widgets/.*"
    "Unit1/form:.*"
    "cli:((board|analysis|solve|generate)/.*|view\.h|file_names\.h|game_file\.h|puzzle_text\.h|version\.h|(analysis_record|board_pictures|commands|diagnostics|engine|explain_command|generate_command|input|options|output|parallel_run|record_formats|sheet_command|solve_presses|spooled_solutions|step_kinds)\.h|drawing/board_drawing\.h|widgets/Canvas\.h)"
)
# True when the first argument is one of the others. Not `printf | grep -q`: printf writes
# the items one at a time, and when grep has found its line and left, the next write fails
# the pipeline under pipefail, so that a listed item now and then reads as missing.
listed() {
    local item=$1 other
    shift
    for other in "$@"; do
        [ "$other" = "$item" ] && return 0
    done
    return 1
}

# A new folder needs a rule.
for folder in game_unit/*/ Unit1/*/; do
    folder=${folder%/}
    if ! listed "$folder" "${rules[@]%%:*}"; then
        echo "FAIL: no rule says what $folder may include"
        failures=$((failures + 1))
    fi
done

for rule in "${rules[@]}"; do
    folder=${rule%%:*} allowed=${rule#*:}
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -e "$file" ] || continue
        while IFS= read -r included; do
            if ! [[ $included =~ ^($allowed)$ ]]; then
                echo "FAIL: $file includes \"$included\", which $folder may not use"
                failures=$((failures + 1))
            fi
        done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
    done
done

# The window's parts stand on their own: no file of Unit1/form but the window's own includes
# the window. The parts reach the window through its face (window_face.h) and each other
# through their own headers.
window=(Unit1/form/TForm1.h Unit1/form/TForm1.cpp Unit1/form/board_frame.cpp)
parts=(Unit1/form/board_widget.h Unit1/form/solve_worker.h Unit1/form/analysis_player.h
       Unit1/form/window_session.h Unit1/form/window_face.h Unit1/form/history.h
       Unit1/form/file_commands.h Unit1/form/analyse_commands.h Unit1/form/window_commands.h
       Unit1/form/new_puzzle_command.h Unit1/form/new_puzzle_dialog.h Unit1/form/puzzle_maker.h
       Unit1/form/picture_commands.h Unit1/form/window_zoom.h)
for file in "${window[@]}" "${parts[@]}"; do
    if [ ! -e "$file" ]; then
        echo "FAIL: $file is missing"
        failures=$((failures + 1))
    fi
done
for file in Unit1/form/*.h Unit1/form/*.cpp; do
    if listed "$file" "${window[@]}"; then
        continue
    fi
    if grep -n '^#include "form/TForm1.h"' "$file"; then
        echo "FAIL: $file includes the window, of which it is a part"
        failures=$((failures + 1))
    fi
done

if grep -rn '^#include <Q' game_unit; then
    echo "FAIL: the game logic includes Qt"
    failures=$((failures + 1))
fi

# Which Qt module a header <QName> belongs to, from the installed headers; without them, the
# Qt Core headers are told by a list of the ones in use.
qt_headers=""
for dir in /usr/include/x86_64-linux-gnu/qt6 /usr/include/aarch64-linux-gnu/qt6 /usr/include/qt6 \
           "$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || true)"; do
    if [ -n "$dir" ] && [ -d "$dir/QtCore" ]; then qt_headers=$dir; break; fi
done
# Succeeds when every <Q...> include of the file belongs to one of the modules.
qt_only() {
    local file=$1; shift
    local header module ok
    while IFS= read -r header; do
        ok=0
        for module in "$@"; do
            if [ -n "$qt_headers" ]; then
                [ -e "$qt_headers/$module/$header" ] && ok=1
            elif [ "$module" != QtCore ] || ! [[ $header =~ ^Q(Gui|Widget|Application|Painter|Image|Pdf|Svg|Font|Color|Page|Label|Print) ]]; then
                ok=1
            fi
        done
        if [ $ok -eq 0 ]; then
            echo "FAIL: $file includes <$header>, which is not in ${*}"
            return 1
        fi
    done < <(sed -n 's/^#include <\(Q[^>.]*\)>.*/\1/p' "$file")
}

# The board's drawing needs no widgets, so that the command line can draw with it: Qt Gui.
for file in Unit1/drawing/*.h Unit1/drawing/*.cpp Unit1/widgets/Canvas.* Unit1/widgets/fonts.*; do
    qt_only "$file" QtCore QtGui || failures=$((failures + 1))
done

# The command line needs no display: Qt Core only, but for the two commands that draw boards
# (explain, sheet), whose files alone may use Qt Gui and the board's drawing. They form a
# program of their own (documents_main.cpp), which the rest hands them over to.
drawing_commands=(cli/documents_main.cpp cli/board_pictures.h cli/board_pictures.cpp
                  cli/explain_command.cpp cli/sheet_command.cpp)
for file in cli/*.h cli/*.cpp; do
    if listed "$file" "${drawing_commands[@]}"; then
        qt_only "$file" QtCore QtGui || failures=$((failures + 1))
        continue
    fi
    qt_only "$file" QtCore || failures=$((failures + 1))
    if grep -nE '^#include "(drawing/|widgets/|board_pictures\.h)' "$file"; then
        echo "FAIL: $file draws boards, which only explain and sheet may"
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ] && echo "every part includes only what it may use"
exit $((failures > 0))
