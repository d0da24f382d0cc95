// The pause of the step-by-step analysis: two flags the analysis and the window share. The
// game logic reaches the window through BoardView (view.h) alone, and learns from these flags
// what the user did while it waited.
//
// The analysis pauses by calling BoardView::waitForGo, which sets `waiting` and handles the
// window's events until `waiting` is cleared or `stopRequest` is set, then clears `waiting`;
// with `stopRequest` already set it returns at once. Everything the user does during an
// analysis is handled inside such a pause, nested in the running step.
//
// Who writes them, and why:
//
//   waiting      set     by waitForGo as the pause begins
//                cleared by waitForGo as it returns
//                        by GO and, in mode "analyse", the space key: the user goes on
//                        by "stop": the pause ends, and with it the analysis
//                        by runAnalysis as it starts
//   stopRequest  set     by "stop"
//                        by closing the window
//                        by a mode button pressed in mode "analyse": leaving the analysis,
//                        or starting it anew, ends the running one
//                cleared by GO: it goes on, or starts an analysis
//                        by runAnalysis as it starts
//
// Who reads them: waitForGo, both. The analysis driver's loops and the subset strategy's
// combination loop read `stopRequest` and end the analysis; the triple and trial strategies
// never do, so a stop never cuts a step in half. The window's commands that change the board,
// the mode or the game files read `waiting` and refuse while it is set (TForm1::analyseBusy).
// GO reads `waiting` and `analysisRunning` (analysis.h): while an analysis runs it only ends
// the pause, and never starts a second analysis inside the first.
//
// In the window all of this is TForm1's: waitForGo, exitBtnClick ("stop"), FormClose,
// FormKeyDown, GObtnClick and SpeedButton1MouseDown. The tests' FakeView plays the window's
// part at the pauses.
#pragma once

inline bool waiting = false;     // the analysis is paused
inline bool stopRequest = false; // the running analysis is to stop
