/*
 * Lets the user pick a grade and a symmetry and turns the picks into a TPuzzleRequest. Each item
 * carries an untranslated name as its data, and that name links the steps: the constructor selects
 * the stored one, request looks it up as a grade or symmetry, and accept stores it for the next
 * dialog. The caller reads request once the dialog was accepted.
 */
#include "form/new_puzzle_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSettings>

namespace {

// Stands for no fixed choice in the item data and the settings; the label shown for it is
// translated, this is not.
const QString anyChoice = QStringLiteral("any");
const QString gradeKey = QStringLiteral("newPuzzle/grade");
const QString symmetryKey = QStringLiteral("newPuzzle/symmetry");

// What each grade asks of a player, beside its name.
const char *gradeMeaning(TGrade grade)
{
    switch (grade) {
    case TGrade::subset1:
        return "singles";
    case TGrade::subset2:
        return "pairs";
    case TGrade::subset3:
        return "sets of three";
    case TGrade::subset4:
        return "sets of four";
    case TGrade::triple:
        return "row and column triples";
    case TGrade::trial:
        return "a trial";
    case TGrade::beyond:
        return "more than the analysis knows; rare, may take long";
    case TGrade::none:
        break;
    }
    return "";
}

// Selects the item whose data is the text; the first when none is.
void choose(QComboBox *box, const QString &text)
{
    // findData gives -1 for a text that is not in the list, such as an outdated stored name; max
    // turns that into 0.
    box->setCurrentIndex(std::max(0, box->findData(text)));
}

} // namespace

NewPuzzleDialog::NewPuzzleDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("New puzzle"));
    gradeBox = new QComboBox(this);
    gradeBox->setObjectName(QStringLiteral("gradeBox"));
    gradeBox->addItem(tr("any"), anyChoice);
    for (const TGrade grade : allGrades)
        if (grade != TGrade::none)
            gradeBox->addItem(QStringLiteral("%1 (%2)").arg(QLatin1String(gradeName(grade)),
                                                            tr(gradeMeaning(grade))),
                              QString::fromLatin1(gradeName(grade)));
    gradeBox->setToolTip(tr("The hardest strategy the analysis of GO needs for the puzzle"));
    symmetryBox = new QComboBox(this);
    symmetryBox->setObjectName(QStringLiteral("symmetryBox"));
    for (const TSymmetry symmetry : allSymmetries)
        symmetryBox->addItem(QLatin1String(symmetryName(symmetry)),
                             QString::fromLatin1(symmetryName(symmetry)));
    symmetryBox->addItem(tr("any"), anyChoice);
    symmetryBox->setToolTip(tr("A field is given exactly when its images are"));
    const QSettings settings;
    // Comes after the items are added, since choose searches them; with nothing stored, the grade
    // starts at "any".
    choose(gradeBox, settings.value(gradeKey, anyChoice).toString());
    choose(symmetryBox, settings.value(symmetryKey, QStringLiteral("rotate180")).toString());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so Ok runs the override below and saves the choices; Cancel leaves the
    // stored ones alone.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Grade:"), gradeBox);
    layout->addRow(tr("Symmetry:"), symmetryBox);
    layout->addRow(buttons);
}

TPuzzleRequest NewPuzzleDialog::request() const
{
    TPuzzleRequest request;
    const QString grade = gradeBox->currentData().toString();
    // A named grade becomes both ends of the range, so only that grade is asked for; without one
    // the request keeps its default range.
    if (const auto named = gradeNamed(grade.toStdString()))
        request.easiest = request.hardest = *named;
    const QString symmetry = symmetryBox->currentData().toString();
    // One named symmetry becomes the only candidate; otherwise all of them are listed.
    if (const auto named = symmetryNamed(symmetry.toStdString()))
        request.symmetries = {*named};
    else
        request.symmetries.assign(allSymmetries.begin(), allSymmetries.end());
    return request;
}

void NewPuzzleDialog::accept()
{
    QSettings settings;
    settings.setValue(gradeKey, gradeBox->currentData());
    settings.setValue(symmetryKey, symmetryBox->currentData());
    QDialog::accept();
}
