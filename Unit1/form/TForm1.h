// The main window: its controls, each connected to the command it runs, and the parts it is
// made of. The window draws the frame around the board and passes on to its commands the
// events that reach it: keys, dropped files, closing.
#pragma once

#include "form/analyse_commands.h"
#include "form/board_widget.h"
#include "form/file_commands.h"
#include "form/history.h"
#include "form/window_commands.h"
#include "form/window_face.h"
#include "form/window_session.h"
#include "form/window_zoom.h"
#include "widgets/SpeedButton.h"

#include <QCheckBox>
#include <QStringList>
#include <QWidget>

class ClickableImage;
class QFileDialog;
class QLabel;
class QPushButton;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // arguments: the command line, argument 0 being the program's path.
    explicit TForm1(const QStringList &arguments, QWidget *parent = nullptr);

    // Mode, cursor, hover, solve state and game file: what the window keeps between events,
    // which the board widget reads from its start.
    WindowSession session;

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

private:
    // Made before the parts below, which hold on to the controls.
    [[maybe_unused]] bool controlsMade = setUpWindow();

public:
    // The window's parts, each made after those it holds on to: the face they see of the
    // window (message line, title, focus), the history of the board, GO, solve and stop, the
    // file commands, the zoom, and the other commands.
    WindowFace face{*this, *messageLine};
    History history{session, *boardWidget, face};
    AnalyseCommands analyseCommands{
        face, session, *boardWidget, history, *showOptionsBox, *newButton, *playButton};
    FileCommands fileCommands{face, session, *boardWidget, *openDialog, *saveDialog};
    WindowZoom zoom{[this](int percent) { showZoom(percent); }};
    WindowCommands commands{face,           session,      *boardWidget, history,
                            analyseCommands, fileCommands, zoom};

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool setUpWindow();
    void createControls();
    void connectCommands();
    void nameShortcutsInTooltips();
    // Every control, its font, the board, the frame and the window's size at the zoom, in
    // percent of the sizes of the control table.
    void showZoom(int percent);
    // The board's image, made anew at another pixel density or zoom, drawn again by the calls
    // that drew what it showed: the marks of an analysis step stay.
    void redrawBoardImage();
    // The window's frame moved onto the screen where it can be, after it grew.
    void keepOnScreen();
    // An empty board, the welcome and the game named on the command line.
    void startUp(const QStringList &commandLine);
    // The sunken frame around the board, and the row and column numbers.
    void paintBoardFrame();

    bool screenWatched = false;
    // Where the board's top-left corner stands at 100 %.
    static constexpr QPoint boardOrigin{32, 72};
};
