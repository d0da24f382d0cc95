// The choice of a new puzzle: its grade and its symmetry, remembered for the next time.
#pragma once

#include "generate/puzzle_generator.h"

#include <QDialog>

class QComboBox;

class NewPuzzleDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the choice made last time (any grade, rotate180 the first time).
    explicit NewPuzzleDialog(QWidget *parent = nullptr);

    // What the choice asks of the puzzle.
    TPuzzleRequest request() const;
    // Remembers the choice when it is taken.
    void accept() override;

    QComboBox *gradeBox;    // gradeBox: "any", then the grades from the easiest
    QComboBox *symmetryBox; // symmetryBox: the symmetries, then "any"
};
