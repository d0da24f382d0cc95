/*
 * Splits the 81 fields into orbits, the sets of fields a symmetry carries into one another, and
 * turns symmetries into names and back. The geometry rests on imageOf alone; the orbits are built
 * from it once and then handed out by reference.
 */
#include "generate/symmetry.h"

namespace {

// The image of a field (1..81) under the symmetry.
unsigned imageOf(unsigned field, TSymmetry symmetry)
{
    const unsigned row = (field - 1) / 9, column = (field - 1) % 9;
    const auto at = [](unsigned r, unsigned c) { return 9 * r + c + 1; };
    switch (symmetry) {
    case TSymmetry::none:
        return field;
    case TSymmetry::rotate180:
        return at(8 - row, 8 - column);
    case TSymmetry::rotate90:
        // A quarter turn clockwise: field 2 (row 0, column 1) goes to row 1, column 8, field 18.
        return at(column, 8 - row);
    case TSymmetry::mirror:
        return at(row, 8 - column);
    case TSymmetry::diagonal:
        return at(column, row);
    }
    return field;
}

std::vector<TOrbit> makeOrbits(TSymmetry symmetry)
{
    std::vector<TOrbit> orbits;
    std::array<bool, 82> taken{};
    for (unsigned field = 1; field <= 81; ++field) {
        if (taken[field])
            continue;
        TOrbit orbit;
        // The map is one-to-one, so repeated images lead back to the start, where the walk ends;
        // the centre, field 41, is its own image and stays alone.
        for (unsigned f = field; !taken[f]; f = imageOf(f, symmetry)) {
            taken[f] = true;
            orbit.push_back(std::uint8_t(f));
        }
        orbits.push_back(orbit);
    }
    return orbits;
}

} // namespace

const char *symmetryName(TSymmetry symmetry)
{
    switch (symmetry) {
    case TSymmetry::none:
        return "none";
    case TSymmetry::rotate180:
        return "rotate180";
    case TSymmetry::rotate90:
        return "rotate90";
    case TSymmetry::mirror:
        return "mirror";
    case TSymmetry::diagonal:
        return "diagonal";
    }
    return "";
}

std::optional<TSymmetry> symmetryNamed(std::string_view name)
{
    for (const TSymmetry symmetry : allSymmetries)
        if (name == symmetryName(symmetry))
            return symmetry;
    return std::nullopt;
}

const std::vector<TOrbit> &orbitsOf(TSymmetry symmetry)
{
    // Built on the first call and kept until the program ends, so pointers to the orbits stay
    // valid.
    static const std::array<std::vector<TOrbit>, allSymmetries.size()> orbits = [] {
        std::array<std::vector<TOrbit>, allSymmetries.size()> made;
        for (const TSymmetry symmetry : allSymmetries)
            made[std::size_t(symmetry)] = makeOrbits(symmetry);
        return made;
    }();
    return orbits[std::size_t(symmetry)];
}

bool keepsSymmetry(const std::array<std::uint8_t, 82> &given, TSymmetry symmetry)
{
    // Comparing each field with its direct image is enough, as equality carries on around the
    // orbit.
    for (unsigned field = 1; field <= 81; ++field)
        if ((given[field] != 0) != (given[imageOf(field, symmetry)] != 0))
            return false;
    return true;
}
