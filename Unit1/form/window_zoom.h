// The window's zoom: one of a row of steps from 50 % to 300 %, remembered in the settings
// for the next start.
#pragma once

#include <array>
#include <functional>

class WindowZoom {
public:
    // The steps that Ctrl++ and Ctrl+- go through, in percent.
    static constexpr std::array<int, 13> steps{50,  67,  75,  80,  90,  100, 110,
                                               125, 150, 175, 200, 250, 300};
    static constexpr int normal = 100;

    // show: makes the window show a zoom, in percent. The zoom starts at 100 %, not shown.
    explicit WindowZoom(std::function<void(int percent)> show);

    int percent() const { return current; }

    // The next step up or down; none past 300 % or below 50 %.
    void zoomIn();
    void zoomOut();
    // Back to 100 %.
    void reset();
    // Shows the zoom remembered; 100 % when none is remembered or what is remembered is no
    // whole percentage from 50 to 300.
    void restore();

    // The zoom remembered, checked as restore checks it.
    static int remembered();

private:
    // Shows the zoom and remembers it.
    void zoomTo(int percent);

    std::function<void(int)> show;
    int current = normal;
};
