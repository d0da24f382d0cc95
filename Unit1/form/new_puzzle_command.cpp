/*
 * Takes a puzzle from the user's choice to the board while the window stays usable. ask opens the
 * dialog and hands its request with a fresh seed to make, which starts the maker and the progress
 * timer. The maker's signal then leads to made, which passes the digits to showPuzzle; cancel ends
 * the making without calling it.
 */
#include "form/new_puzzle_command.h"

#include "form/new_puzzle_dialog.h"
#include "form/texts.h"

#include <QProgressDialog>


namespace {

// How long a making may take before its progress shows: most puzzles come sooner.
constexpr int progressDelay = 400; // ms
constexpr int progressInterval = 100; // ms

} // namespace

NewPuzzleCommand::NewPuzzleCommand(WindowFace &windowFace, AnalyseCommands &analyse,
                                   ShowPuzzle show)
    : progress(new QProgressDialog(&windowFace.window)), face(windowFace),
      analyseCommands(analyse), showPuzzle(std::move(show))
{
    progress->setObjectName(QStringLiteral("newPuzzleProgress"));
    progress->setWindowTitle(QObject::tr("New puzzle"));
    progress->setAccessibleName(progress->windowTitle());
    progress->setWindowModality(Qt::NonModal); // the window answers meanwhile
    progress->setRange(0, 0);
    progress->setMinimumDuration(progressDelay);
    // With the range 0..0, setValue(0) already reaches the maximum, so auto reset would hide the
    // dialog as soon as a making starts.
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->reset(); // no showing before a making starts
    // The maker is the context because this class is no QObject: the connections end with it,
    // while progress belongs to the window.
    QObject::connect(progress, &QProgressDialog::canceled, &maker, [this] { cancel(); });
    QObject::connect(&maker, &PuzzleMaker::made, &maker,
                     [this](const TGeneratedPuzzle &puzzle) { made(puzzle); });
    progressTimer.setInterval(progressInterval);
    QObject::connect(&progressTimer, &QTimer::timeout, &maker, [this] { showProgress(); });
}

NewPuzzleCommand::~NewPuzzleCommand()
{
    progressTimer.stop();
    maker.cancel();
}

void NewPuzzleCommand::ask()
{
    face.takeFocusFromControls();
    if (analyseCommands.analyseBusy())
        return;
    if (making()) {
        progress->show();
        return;
    }
    NewPuzzleDialog dialog(&face.window);
    if (dialog.exec() == QDialog::Accepted)
        make(dialog.request(), TRandomStream::freshSeed());
}

void NewPuzzleCommand::make(const TPuzzleRequest &request, std::uint64_t seed)
{
    // When the maker does not start, wanted and the progress keep what they had.
    if (!maker.start(request, seed))
        return;
    // A single grade is named, as in "Making a trial puzzle"; a range leaves wanted empty and
    // reads "a puzzle".
    wanted = request.easiest == request.hardest ? QString::fromLatin1(gradeName(request.easiest))
                                                : QString();
    progress->setLabelText(QString());
    progress->setValue(0); // starts the delay before the progress shows
    showProgress();
    progressTimer.start();
}

void NewPuzzleCommand::showProgress()
{
    const QString puzzle = wanted.isEmpty() ? QObject::tr("a puzzle")
                                            : QObject::tr("a %1 puzzle").arg(wanted);
    progress->setLabelText(
        QObject::tr("Making %1… %2 tried").arg(puzzle, QString::number(maker.tries())));
}

void NewPuzzleCommand::cancel()
{
    progressTimer.stop();
    maker.cancel();
    progress->reset();
}

// A puzzle that comes while an analysis waits or a search runs is not wanted any more: those
// keep the board.
void NewPuzzleCommand::made(const TGeneratedPuzzle &puzzle)
{
    // Comes before the check below, so a puzzle that is dropped ends its progress too.
    progressTimer.stop();
    progress->reset();
    if (analyseCommands.analysisPaused() || analyseCommands.solveRunning())
        return;
    TPuzzleDigits digits{};
    // givens counts fields from 1, digits from 0: field 81 goes to digits[80].
    for (unsigned field = 1; field <= 81; ++field)
        digits[field - 1] = puzzle.givens[field];
    showPuzzle(digits, texts::newPuzzle + std::string(gradeName(puzzle.grade)));
}
