// The texts the step-by-step analysis and its GO command show, each in one place.
#pragma once

namespace analysisTexts {
constexpr const char *pressGoOrSpace = "press GO or <space> to continue";
constexpr const char *insufficientOptions = "insufficient options  ";
constexpr const char *gameSolved = "game solved";
constexpr const char *terminated = "analyses terminated";
constexpr const char *ended = "analyses ended";
constexpr const char *notSelected = "analyse not selected";
constexpr const char *pressGo = "press GO to continue";
constexpr const char *zeroOptionField = " --> zero option field";
} // namespace analysisTexts
