// A BoardView for tests: it logs every drawing call, message and pause as a line of text
// and plays a script of presses at the pauses, the way the window's pause would.
#pragma once

#include "board/window_state.h"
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
    // Played one per pause; GO when empty. A pause that begins with stopRequest set
    // returns at once and takes nothing from the script, as the window's does.
    std::deque<Press> script;
    // Called at every pause before the press, with the pause's number (from 1).
    std::function<void(int)> onPause;
    int pauses = 0;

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

    void waitForGo() override
    {
        add("wait");
        waiting = true;
        ++pauses;
        if (onPause)
            onPause(pauses);
        if (!stopRequest)
            press(next());
        waiting = false;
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

    // GO ends the pause and clears a stop; space ends the pause; stop ends the analysis.
    static void press(Press p)
    {
        switch (p) {
        case Press::go:
            stopRequest = false;
            waiting = false;
            break;
        case Press::space:
            waiting = false;
            break;
        case Press::stop:
            stopRequest = true;
            waiting = false;
            break;
        }
    }
};
