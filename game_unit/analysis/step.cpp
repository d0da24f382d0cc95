/*
 * Fills in steps, takes their removals off a board and plays them back on a view. A find starts
 * with beginStep, gathers drawings through addMark, and is shown by showFind before applyStep and
 * showApplied follow. Only applyStep takes a board, so a step can be applied without a view.
 */
#include "analysis/step.h"

#include "analysis/area.h"

void beginStep(TAnalysisStep &step, TStepKind kind)
{
    // Moved out before the reset, which would otherwise drop the vector's storage; clear keeps its
    // capacity.
    std::vector<TBoardMark> marks = std::move(step.marks);
    marks.clear();
    step = TAnalysisStep{};
    step.kind = kind;
    step.marks = std::move(marks);
}

void addMark(TAnalysisStep &step, TBoardMark::TKind kind, std::uint8_t field, std::uint8_t digit,
             TColor colour)
{
    step.marks.push_back(TBoardMark{kind, field, digit, colour});
}

void applyStep(TBoard &fields, const TAnalysisStep &step)
{
    // Options 0x24 less removed 0x20 leave 0x04, and applying the step again changes nothing more.
    for (unsigned cell = 0; cell < 81; ++cell)
        fields[cell].options &= TOptions(~step.removed[cell]);
}

void showFind(BoardView &view, const TAnalysisStep &step)
{
    for (const TBoardMark &m : step.marks) {
        switch (m.kind) {
        case TBoardMark::TKind::mark:
            view.markOption(m.field, m.digit, m.colour);
            break;
        case TBoardMark::TKind::cross:
            view.crossOption(m.field, m.digit);
            break;
        case TBoardMark::TKind::frame:
            view.frameField(m.field, m.colour);
            break;
        case TBoardMark::TKind::trialDigit:
            view.drawTrialDigit(m.field, m.digit);
            break;
        }
    }
    view.setMessage(step.message);
}

// The trial strategy has always put up its prompt before it redraws the board.
void showApplied(BoardView &view, const TAnalysisStep &step)
{
    const bool promptFirst = step.kind == TStepKind::trial;
    if (promptFirst)
        view.setMessage(step.afterMessage);
    // With TRedraw::none neither branch runs and just the message is set.
    if (step.redraw == TRedraw::all)
        view.drawAllFields();
    else if (step.redraw == TRedraw::area)
        drawArea(view, step.area);
    if (!promptFirst)
        view.setMessage(step.afterMessage);
}
