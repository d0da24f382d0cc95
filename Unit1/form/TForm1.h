// The main window: its controls and the handlers through which every user action enters. The
// board on the screen (board_widget.h), the solve command's search (solve_worker.h) and the
// analysis shown step by step (analysis_player.h) are parts of their own that it holds.
#pragma once

#include "form/analysis_player.h"
#include "form/board_widget.h"
#include "form/file_commands.h"
#include "form/history.h"
#include "form/solve_worker.h"
#include "form/window_session.h"
#include "puzzle_text.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <memory>

class ClickableImage;
class SpeedButton;
class QCheckBox;
class QFileDialog;
class QLabel;
class QPushButton;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // arguments: the command line, argument 0 being the program's path.
    explicit TForm1(const QStringList &arguments, QWidget *parent = nullptr);
    ~TForm1() override;

    // The controls, in the order they are made; each one's object name, by which tests,
    // style sheets and accessibility tools find it, is in the comment.
    BoardWidget *boardWidget;           // PaintBox1
    SpeedButton *clearButton;           // clearBtn
    SpeedButton *playButton;            // SpeedButton4, mode "play"
    SpeedButton *analyseButton;         // SpeedButton5, mode "analyse"
    SpeedButton *goButton;              // GObtn
    QLabel *messageLine;                // msglabel
    SpeedButton *newButton;             // SpeedButton8, mode "new"
    SpeedButton *originalButton;        // orgBtn, "original"
    SpeedButton *solveButton;           // solveBtn
    SpeedButton *originalAndUserButton; // userBtn, "org. user"
    ClickableImage *logo;               // plinvark
    SpeedButton *stopButton;            // exitBtn
    QLabel *analyseCaption;             // Label1
    QLabel *versionLabel;               // Label2
    SpeedButton *recalculateButton;     // recalcbutton
    QLabel *optionsCaption;             // Label3
    QLabel *gameCaption;                // Label4
    QLabel *subtitleLabel;              // Label5, "Sudoku Solver"
    QCheckBox *showOptionsBox;          // optionbox, "show"
    QPushButton *openButton;            // openBtn
    QPushButton *saveButton;            // saveBtn
    QPushButton *helpButton;            // helpBtn
    QFileDialog *openDialog;            // OpenDialog1
    QFileDialog *saveDialog;            // SaveDialog1

    // Mode, cursor, hover, solve state and game file.
    WindowSession session;
    // Empties every field and forgets cursor, hover and solve state. Draws nothing.
    void emptyBoard();
    // The title alone or with a game's name.
    void setTitle(const QString &gameName = {});
    // No control keeps the keyboard focus, so that the window's key handling sees the keys.
    void takeFocusFromControls();

    // Message line and command guard.
    void setMessage(const std::string &text);
    bool analyseBusy();
    // True while an analysis waits at a pause for GO, the space key or "stop".
    bool analysisPaused() const { return analysisPlayer->running(); }

    // The solve command's search runs on the worker's thread. A press waits solveAnswerWait
    // for the answer and goes on without it after that (a zero wait: at once); tests shorten
    // the wait, and slow the worker's search or refuse its thread.
    bool solveRunning() const;
    bool solveBusy();
    static constexpr std::chrono::milliseconds quickAnswerWait{30}; // too short to notice
    std::chrono::milliseconds solveAnswerWait = quickAnswerWait;
    SolveWorker *solveWorker;

    // The window's start, once its controls are made: an empty board, the welcome and the
    // game named on the command line; and what closing it stops: an analysis and a search.
    void startUp();
    void stopRunningWork();
    void paintBoardFrame();

    // Handlers.
    void onBoardClicked(Qt::MouseButton button);
    void onModeButtonPressed(SpeedButton *sender, Qt::MouseButton button);
    void onClearClicked();
    void onOriginalClicked();
    void onOriginalAndUserClicked();
    void onRecalculateClicked();
    void onShowOptionsClicked();
    void onHelpClicked();
    void onLogoClicked();
    void onStopClicked();
    void onGoClicked();
    void disableNewPlay();
    void enableNewPlay();
    void analysisEnded();
    void onSolveClicked();
    void onOpenClicked();
    void onSaveClicked();

    // Keys beside the controls: undo and redo, the clipboard, closing the window.
    void undoStep();
    void redoStep();
    void pastePuzzle();
    void copyBoard();
    void copyOriginals();
    void closeWindow();

    // The history of the board, which undo and redo walk through; a command that changes the
    // board holds a TStepRecorder (history.h) while it does.
    History history{*this};

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createControls();
    void connectHandlers();
    void loadPuzzle(const TPuzzleDigits &digits);
    void copyLine(bool originalsOnly);
    bool runShortcut(const QKeyEvent &event);
    void nameShortcutsInTooltips();

    // The solve command: its search on the worker, and how the window shows the answer.
    void startSolveSearch();
    void solveAnswered(const TSolveAnswer &answer);
    void showSolveAnswer(const TSolveAnswer &answer);
    void endSolveSearch();
    void stopSolveSearch();

    QStringList commandLine;
    FileCommands fileCommands{*this};
    bool screenWatched = false;
    // The running analysis, and the board before its GO: the whole analysis is one step of
    // the history.
    std::unique_ptr<AnalysisPlayer> analysisPlayer;
    TBoardState boardBeforeAnalysis{};
};
