#include "step_kinds.h"

#include "analysis/texts.h"

#include <algorithm>

const std::array<const char *, strategyCount> strategyNames = {
    "naked-1", "hidden-1", "naked-2",    "hidden-2",      "naked-3", "hidden-3",
    "naked-4", "hidden-4", "row-triple", "column-triple", "trial",   "insufficient"};

namespace {

bool startsWith(const std::string &text, const std::string &start)
{
    return text.compare(0, start.size(), start) == 0;
}

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A subset's message lists the positions of the naked set (1 to 4 of them), or those outside
// the hidden set (5 to 8): " Check Fields[2,6]".
TStrategy subsetOf(const std::string &message)
{
    const auto open = std::min(message.find('['), message.size());
    const auto close = std::min(message.find(']', open), message.size());
    const auto listed = std::count_if(message.begin() + std::ptrdiff_t(open),
                                      message.begin() + std::ptrdiff_t(close),
                                      [](char c) { return c >= '1' && c <= '9'; });
    const auto n = unsigned(std::clamp<std::ptrdiff_t>(listed, 1, 8));
    return n <= 4 ? TStrategy(2 * (n - 1)) : TStrategy(2 * (9 - n) - 1);
}

} // namespace

// The triple strategy's captions are "row[r] triple[t]" and "column[c] triple[t]"; the
// subset strategy's begin with the area's caption, "row 3:".
TStrategy strategyOf(const std::string &message)
{
    if (startsWith(message, analysisTexts::insufficientOptions))
        return stInsufficient;
    if (endsWith(message, analysisTexts::zeroOptionField))
        return stTrial;
    if (startsWith(message, "row["))
        return stRowTriple;
    if (startsWith(message, "column["))
        return stColumnTriple;
    return subsetOf(message);
}

TStrategyCounts countStrategies(const std::vector<TStep> &steps)
{
    TStrategyCounts counts{};
    for (const TStep &step : steps)
        ++counts[strategyOf(step.message)];
    return counts;
}

const char *gradeOf(const TStrategyCounts &counts)
{
    if (counts[stTrial])
        return "trial";
    if (counts[stRowTriple] || counts[stColumnTriple])
        return "triple";
    constexpr std::array<const char *, 4> subsetGrades = {"subset-1", "subset-2", "subset-3",
                                                          "subset-4"};
    for (int n = 4; n >= 1; --n)
        if (counts[std::size_t(2 * n - 2)] || counts[std::size_t(2 * n - 1)])
            return subsetGrades[std::size_t(n - 1)];
    return "none";
}
