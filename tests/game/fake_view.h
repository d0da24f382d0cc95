// A BoardView for tests: it logs every drawing call, message and pause as a line of text
// and plays a script of presses at the pauses, the way a person at the window would; and
// the players that show the analysis's steps on it as the window shows them.
#pragma once

#include "analysis/analysis.h"
#include "analysis/subset.h"
#include "analysis/trial.h"
#include "analysis/triple.h"
#include "solve/solve_state.h"
#include "engine_fixture.h"
#include "view.h"

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// What the user does at a pause.
enum class Press { go, space, stop };

struct FakeView : BoardView {
    std::vector<std::string> log;
    // Played one per pause; GO when empty. After a stop the pauses return at once and take
    // nothing from the script, as the window's do.
    std::deque<Press> script;
    // Called at every pause before the press, with the pause's number (from 1); it may stop
    // the analysis as "stop" would (stopped = true).
    std::function<void(int)> onPause;
    int pauses = 0;
    bool stopped = false; // "stop" was pressed

    void drawField(std::uint8_t field) override { add("field " + std::to_string(field)); }
    void drawAllFields() override { add("all fields"); }
    void frameField(std::uint8_t field, TColor colour) override
    {
        add("frame " + std::to_string(field) + " " + hex(colour));
    }
    void moveCursor(std::uint8_t field) override { add("cursor " + std::to_string(field)); }
    void markOption(std::uint8_t field, std::uint8_t digit, TColor colour) override
    {
        add("mark " + std::to_string(field) + " " + std::to_string(digit) + " " + hex(colour));
    }
    void crossOption(std::uint8_t field, std::uint8_t digit) override
    {
        add("cross " + std::to_string(field) + " " + std::to_string(digit));
    }
    void drawTrialDigit(std::uint8_t field, std::uint8_t digit) override
    {
        add("trial " + std::to_string(field) + " " + std::to_string(digit));
    }
    void setMessage(const std::string &text) override { add("message " + text); }

    // A pause: logs it and plays the next press of the script. True when the analysis is
    // to stop.
    bool pause()
    {
        add("wait");
        ++pauses;
        if (onPause)
            onPause(pauses);
        if (!stopped && next() == Press::stop)
            stopped = true;
        return stopped;
    }

    // The messages in the order they were shown.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> result;
        for (const std::string &line : log)
            if (line.rfind("message ", 0) == 0)
                result.push_back(line.substr(8));
        return result;
    }

    // The log lines that match a prefix ("cross", "mark", ...).
    std::vector<std::string> linesStartingWith(const std::string &prefix) const
    {
        std::vector<std::string> result;
        for (const std::string &line : log)
            if (line.rfind(prefix, 0) == 0)
                result.push_back(line);
        return result;
    }

private:
    void add(std::string line) { log.push_back(std::move(line)); }

    static std::string hex(TColor colour)
    {
        char text[8];
        std::snprintf(text, sizeof text, "%06X", unsigned(colour));
        return text;
    }

    Press next()
    {
        if (script.empty())
            return Press::go;
        const Press p = script.front();
        script.pop_front();
        return p;
    }
};

// Shows a step as the window does: the find and a pause; then, for a find that changes the
// board, the change applied, the board redrawn, the prompt and a second pause. A stop at the
// first pause still applies the find.
inline void playStep(FakeView &view, const TAnalysisStep &step, TAnalysis *analysis = nullptr)
{
    showFind(view, step);
    if (view.pause() && analysis)
        analysis->stop();
    if (!step.hasAfter())
        return;
    if (analysis)
        analysis->applyShown();
    else
        applyStep(board, step);
    showApplied(view, step);
    if (view.pause() && analysis)
        analysis->stop();
}

// The whole analysis of the board, every step played on the view.
inline void playAnalysis(FakeView &view)
{
    TAnalysis analysis(testAnalyser(), board);
    while (const TAnalysisStep *step = analysis.next())
        playStep(view, *step, &analysis);
}

// One strategy's find played on the view; false, with nothing shown, when it finds nothing.
template <class Find> bool playFind(FakeView &view, Find find)
{
    TAnalysisStep step;
    if (!find(step))
        return false;
    playStep(view, step);
    return true;
}

inline bool playSubset(FakeView &view, unsigned n, unsigned u)
{
    return playFind(view, [&](TAnalysisStep &step) { return findSubset(scratch, board, step, n, u); });
}

inline bool playRowTriple(FakeView &view, unsigned t, unsigned r)
{
    return playFind(view, [&](TAnalysisStep &step) { return findRowTriple(board, step, t, r); });
}

inline bool playColumnTriple(FakeView &view, unsigned c, unsigned t)
{
    return playFind(view, [&](TAnalysisStep &step) { return findColumnTriple(board, step, c, t); });
}

inline bool playZeroOptionField(FakeView &view)
{
    return playFind(view, [](TAnalysisStep &step) { return findZeroOptionField(testTrials, board, step); });
}
