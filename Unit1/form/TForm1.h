// The main window: its controls, the board's drawing, the analysis it shows step by step,
// and the handlers through which every user action enters.
#pragma once

#include "form/analysis_player.h"
#include "form/history.h"
#include "form/solve_worker.h"
#include "form/window_session.h"
#include "puzzle_text.h"
#include "view.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <memory>

class Canvas;
class ClickableImage;
class PaintSurface;
class SpeedButton;
class QCheckBox;
class QFileDialog;
class QLabel;
class QPushButton;
class QUndoStack;

class TForm1 : public QWidget, public BoardView {
    Q_OBJECT
public:
    // arguments: the command line, argument 0 being the program's path.
    explicit TForm1(const QStringList &arguments, QWidget *parent = nullptr);
    ~TForm1() override;

    // The controls, by their names in the window's layout.
    PaintSurface *PaintBox1;
    SpeedButton *clearBtn;
    SpeedButton *SpeedButton4; // "play"
    SpeedButton *SpeedButton5; // "analyse"
    SpeedButton *GObtn;
    QLabel *msglabel;
    SpeedButton *SpeedButton8; // "new"
    SpeedButton *orgBtn;
    SpeedButton *solveBtn;
    SpeedButton *userBtn;
    ClickableImage *plinvark;
    SpeedButton *exitBtn;
    QLabel *Label1;
    QLabel *Label2;
    SpeedButton *recalcbutton;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QCheckBox *optionbox;
    QPushButton *openBtn;
    QPushButton *saveBtn;
    QPushButton *helpBtn;
    QFileDialog *OpenDialog1;
    QFileDialog *SaveDialog1;

    // Mode, cursor, hover, solve state and game file.
    WindowSession session;
    // Empties every field and forgets cursor, hover and solve state. Draws nothing.
    void emptyBoard();

    // Message line and command guard.
    void setMessage(const std::string &text) override;
    bool analyseBusy();
    // True while an analysis waits at a pause for GO, the space key or "stop".
    bool analysisPaused() const { return analysisPlayer.running(); }

    // The solve command's search runs on the worker's thread. A press waits solveAnswerWait
    // for the answer and goes on without it after that (a zero wait: at once); tests shorten
    // the wait, and slow the worker's search or refuse its thread.
    bool solveRunning() const;
    bool solveBusy();
    static constexpr std::chrono::milliseconds quickAnswerWait{30}; // too short to notice
    std::chrono::milliseconds solveAnswerWait = quickAnswerWait;
    SolveWorker *solveWorker;

    // Board drawing.
    QRect fieldRect(std::uint8_t field) const;
    void clearField(std::uint8_t field, TColor colour);
    void drawFieldContent(std::uint8_t field);
    void drawField(std::uint8_t field) override;
    void drawAllFields() override;
    void drawGrid();
    void frameField(std::uint8_t field, TColor colour) override;
    void moveCursor(std::uint8_t field) override;
    void markOption(std::uint8_t field, std::uint8_t digit, TColor colour) override;
    void crossOption(std::uint8_t field, std::uint8_t digit) override;
    void drawTrialDigit(std::uint8_t field, std::uint8_t digit) override;
    void PaintBox1Paint();

    // Handlers.
    void FormCreate();
    void FormClose();
    void FormPaint();
    void FormKeyDown(int key);
    void FormKeyPress(QChar key);
    void PaintBox1MouseDown(Qt::MouseButton button, QPoint point);
    void PaintBox1MouseMove(Qt::MouseButtons buttons, QPoint point);
    void PaintBox1MouseUp(Qt::MouseButton button, QPoint point);
    void SpeedButton1MouseDown(SpeedButton *sender, Qt::MouseButton button);
    void clearBtnClick();
    void orgBtnClick();
    void userBtnClick();
    void recalcbuttonClick();
    void optionboxClick();
    void helpBtnClick();
    void plinvarkClick();
    void exitBtnClick();
    void GObtnClick();
    void disableNewPlay();
    void enableNewPlay();
    void analysisEnded();
    void solveBtnClick();
    void openBtnClick();
    void saveBtnClick();

    // Keys beside the controls: undo and redo, the clipboard, closing the window.
    void undoStep();
    void redoStep();
    void pastePuzzle();
    void copyBoard();
    void copyOriginals();
    void closeWindow();

    // The history of the board: a change from `before` to the board as it stands now becomes
    // one step (TStepRecorder in history.h does both ends); a step puts a state back.
    TBoardState stateNow() const;
    void recordStep(const TBoardState &before);
    void restoreBoardState(const TBoardState &state);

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
    void takeFocusFromControls();
    void setTitle(const QString &gameName = {});
    QString askOpenPath();
    QString askSavePath();
    void loadStartupGame();
    void openFrom(const TAskPath &askPath);
    void loadPuzzle(const TPuzzleDigits &digits);
    void copyLine(bool originalsOnly);
    bool runShortcut(const QKeyEvent &event);
    void nameShortcutsInTooltips();

    // Editing on the board by mouse and keys.
    static std::uint8_t fieldAtPoint(int x, int y);
    std::uint8_t hotOption(std::uint8_t field, int x, int y) const;
    void trackHover(int x, int y);
    void eraseHoverHighlight();
    void placeDigit(std::uint8_t field, std::uint8_t digit);
    void removeOption(std::uint8_t field, std::uint8_t digit);
    void addOption(std::uint8_t field, std::uint8_t digit);
    void advanceCursor();
    void deleteDigit();

    // The solve command: its search on the worker, and how the window shows the answer.
    void startSolveSearch();
    void solveAnswered(const TSolveAnswer &answer);
    void showSolveAnswer(const TSolveAnswer &answer);
    void endSolveSearch();
    void stopSolveSearch();

    QStringList commandLine;
    bool screenWatched = false;
    // Whether the red highlight of hoverOption stands on the board: drawn, and its field not
    // drawn anew since.
    bool hoverHighlighted = false;
    std::unique_ptr<Canvas> boardCanvas;
    QUndoStack *history;
    // The running analysis, and the board before its GO: the whole analysis is one step of
    // the history.
    AnalysisPlayer analysisPlayer;
    TBoardState boardBeforeAnalysis{};
};
