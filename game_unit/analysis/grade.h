// How hard a puzzle is for the step-by-step analysis: the hardest strategy its GO needed, in
// the order the analysis tries them, and "beyond" for a puzzle it cannot finish.
#pragma once

#include "analysis/analysis.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class TGrade : std::uint8_t {
    none,    // no step needed: the board is full
    subset1, // naked and hidden singles
    subset2, // pairs
    subset3, // triples of fields
    subset4, // quads
    triple,  // a row's or column's triple shared with its group
    trial,   // a tried option that leaves a field without options
    beyond,  // the analysis ends before the board is solved
};

constexpr std::array<TGrade, 8> allGrades = {TGrade::none,    TGrade::subset1, TGrade::subset2,
                                             TGrade::subset3, TGrade::subset4, TGrade::triple,
                                             TGrade::trial,   TGrade::beyond};

// "none", "subset-1" … "subset-4", "triple", "trial", "beyond".
const char *gradeName(TGrade grade);
std::optional<TGrade> gradeNamed(std::string_view name);

// The grade a step of this kind and set size calls for; none for a step that is no strategy
// (a report of insufficient options, an end).
TGrade gradeOfStep(TStepKind kind, unsigned setSize);

// Runs the analysis on the board (digits and options as GO finds them, left as the analysis
// leaves them) with GO pressed at every pause, ended after maxSteps steps: the grade. Ended
// too at the first step harder than `enough`, whose grade it gives: for one who only wants to
// know whether the grade is above that.
TGrade gradeBoard(TAnalyser &analyser, TBoard &fields, unsigned maxSteps,
                  TGrade enough = TGrade::beyond);
