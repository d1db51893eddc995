/*
 * Looks chord formulas up by type in a bounds-checked table, so a type outside 0..3 throws
 * std::out_of_range.
 */
#include "music/ChordTypes.h"

namespace {

constexpr std::array<ChordFormula, ChordTypeCount> Formulas = {{
    {3, 7}, // minor
    {4, 7}, // major
    {3, 6}, // diminished
    {4, 8}, // augmented
}};

} // namespace

const ChordFormula& ChordFormulaOf(int type)
{
    return Formulas.at(type);
}

std::array<int, 3> ChordNotes(int type, int root)
{
    const ChordFormula& formula = ChordFormulaOf(type);
    // Type 1 on root 60 gives 60, 64 and 67.
    return {root, root + formula.third, root + formula.fifth};
}
