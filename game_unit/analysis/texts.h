// The texts the step-by-step analysis shows, each in one place; the captions that name an
// area, a triple or a trial are put together from numbers and single words where they are
// formatted. The window's own texts, those of its GO command among them, are in Unit1's
// form/texts.h.
#pragma once

namespace analysisTexts {
constexpr const char *pressGoOrSpace = "press GO or <space> to continue";
constexpr const char *insufficientOptions = "insufficient options  ";
constexpr const char *gameSolved = "game solved";
constexpr const char *terminated = "analyses terminated";
constexpr const char *zeroOptionField = " --> zero option field";
constexpr const char *singleOptionInField = " (single option in field)";
constexpr const char *onlyFieldForOption = " (only field for option)";
} // namespace analysisTexts
