/*
 * Runs an analysis through all its pauses and keeps what each step changed. recordAnalysis takes
 * steps from a TAnalysis until it returns null, and recordStep compares each with the board. That
 * comparison has to come before applyShown, because afterwards the removed options could no longer
 * be read from the fields.
 */
#include "analysis_record.h"

namespace {

// The step with what it takes from the board as it stands before it is applied.
TStep recordStep(const TBoard &fields, const TAnalysisStep &step)
{
    TStep recorded{step.kind, step.setSize, step.message, {}, {}};
    for (std::uint8_t field = 1; field <= 81; ++field) {
        // A step may name options the field has already lost; the mask keeps only those still
        // there.
        const TOptions was = fieldOf(fields, field).options;
        const TOptions gone = was & step.removedFrom(field);
        if (!gone)
            continue;
        for (TOptions left = gone; left; left = withoutLowestBit(left))
            recorded.removed.push_back({field, std::uint8_t(lowestBitIndex(left))});
        // With options 2 and 5 and 5 removed, 2 remains and is recorded as placed. A field that
        // had a single option before is not recorded again.
        const TOptions now = was & TOptions(~gone);
        if (optionCount(was) > 1 && optionCount(now) == 1)
            recorded.placed.push_back({field, std::uint8_t(lowestBitIndex(now))});
    }
    return recorded;
}

} // namespace

TAnalysisRecord recordAnalysis(TAnalyser &analyser, TBoard &fields, unsigned maxSteps,
                               const TPauseShown &shown)
{
    TAnalysisRecord record;
    bool limitReached = false;
    TAnalysis analysis(analyser, fields);
    while (const TAnalysisStep *step = analysis.next()) {
        if (step->isEnd()) {
            record.lastMessage = step->message;
            if (step->kind == TStepKind::gameSolved)
                record.end = TAnalysisEnd::solved;
            if (shown)
                shown(*step, TPause::end);
            // The loop ends when next returns null, not at the end step itself.
            continue;
        }
        record.steps.push_back(recordStep(fields, *step));
        if (shown)
            shown(*step, TPause::find);
        if (!step->hasAfter()) { // the same report would come after every GO
            record.lastMessage = step->message;
            record.end = TAnalysisEnd::insufficient;
            return record;
        }
        if (shown) {
            analysis.applyShown();
            shown(*step, TPause::applied);
        }
        record.lastMessage = step->afterMessage;
        if (record.steps.size() >= maxSteps) {
            limitReached = true;
            analysis.stop();
        }
    }
    // A solved end reported after the stop wins over the limit.
    if (limitReached && record.end != TAnalysisEnd::solved)
        record.end = TAnalysisEnd::stepLimit;
    return record;
}
