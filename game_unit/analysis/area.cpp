#include "analysis/area.h"

#include "analysis/texts.h"

namespace {

// The positions a..b as a set.
std::uint16_t positionRange(unsigned a, unsigned b)
{
    return std::uint16_t(((1u << (b + 1)) - 1) & ~((1u << a) - 1));
}

} // namespace

void firstChoice(std::uint16_t &chosen, unsigned n) { chosen = positionRange(1, n); }

// Scans down from position 9 gathering members; the first member that can move up takes
// the gathered ones right behind it. When all n were gathered at the top end, the walk is
// over and they go back where they were.
bool nextChoice(std::uint16_t &chosen, unsigned n)
{
    unsigned gathered = 0;
    for (unsigned p = 9; p >= 1; --p) {
        if (!(chosen & (1u << p)))
            continue;
        chosen &= std::uint16_t(~(1u << p));
        ++gathered;
        if (p + gathered <= 9) {
            chosen |= positionRange(p + 1, p + gathered);
            return true;
        }
        if (gathered == n) {
            chosen |= positionRange(p, p + gathered - 1);
            return false;
        }
    }
    return false;
}

namespace {

using TChoiceTable = std::array<std::array<std::uint16_t, 126>, 5>;
constexpr std::array<unsigned, 5> choiceCount{0, 9, 36, 84, 126};

// Built on first use, so that tables of other files may be built from it.
const TChoiceTable &choices()
{
    static const TChoiceTable table = [] {
        TChoiceTable walked{};
        for (unsigned n = 1; n <= 4; ++n) {
            unsigned i = 0;
            std::uint16_t chosen = 0;
            firstChoice(chosen, n);
            do
                walked[n][i++] = chosen;
            while (nextChoice(chosen, n));
        }
        return walked;
    }();
    return table;
}

} // namespace

std::span<const std::uint16_t> choiceTable(unsigned n)
{
    return {choices()[n].data(), choiceCount[n]};
}

// An area out of range reads as fields without options and is stored nowhere.
void loadArea(TAreaOptions &areaBuf, const TBoard &fields, unsigned u)
{
    for (unsigned k = 1; k <= 9; ++k)
        areaBuf[k] = isArea(u) ? fields[areaCells[u][k]].options : 0;
}

void storeArea(const TAreaOptions &areaBuf, TBoard &fields, unsigned u)
{
    if (isArea(u))
        for (unsigned k = 1; k <= 9; ++k)
            fields[areaCells[u][k]].options = areaBuf[k];
}

void drawArea(BoardView &view, unsigned u)
{
    for (unsigned k = 1; k <= 9; ++k)
        view.drawField(areaField(u, k));
}

void addAreaMarks(const TAreaScratch &scratch, TAnalysisStep &step, unsigned u)
{
    const TAreaOptions &crossBuf = scratch.crossBuf, &markBuf = scratch.markBuf;
    for (unsigned k = 1; k <= 9; ++k) {
        const std::uint8_t field = areaField(u, k);
        for (std::uint8_t d = 1; d <= 9; ++d) {
            if (crossBuf[k] & digitSet(d))
                addMark(step, TBoardMark::TKind::cross, field, d);
            if (markBuf[k] & digitSet(d))
                addMark(step, TBoardMark::TKind::mark, field, d, markColour);
        }
        step.removed[areaCells[u][k]] = crossBuf[k];
    }
}

std::string areaCaption(unsigned u)
{
    if (u <= 9)
        return "row " + std::to_string(u) + ":";
    if (u <= 18)
        return "column " + std::to_string(u - 9) + ":";
    return "group " + std::to_string(u - 18) + ":";
}

std::string fieldsText(std::uint16_t s)
{
    std::string text = " Check Fields[";
    for (unsigned k = 1; k <= 9; ++k)
        if (s & (1u << k))
            text += std::to_string(k) + ",";
    text.pop_back();
    text += "]";
    const unsigned members = optionCount(s);
    if (members == 1)
        text += analysisTexts::singleOptionInField;
    else if (members == 8)
        text += analysisTexts::onlyFieldForOption;
    return text;
}
