// The symmetries a puzzle's givens may keep: a field is given exactly when its images are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class TSymmetry : std::uint8_t { none, rotate180, rotate90, mirror, diagonal };

constexpr std::array<TSymmetry, 5> allSymmetries = {TSymmetry::none, TSymmetry::rotate180,
                                                    TSymmetry::rotate90, TSymmetry::mirror,
                                                    TSymmetry::diagonal};

// "none", "rotate180", "rotate90", "mirror" (left to right), "diagonal" (the main diagonal,
// from the top left).
const char *symmetryName(TSymmetry symmetry);
std::optional<TSymmetry> symmetryNamed(std::string_view name);

// The fields (1..81) that the symmetry maps onto one another, each set once: every field is
// in exactly one orbit.
using TOrbit = std::vector<std::uint8_t>;
const std::vector<TOrbit> &orbitsOf(TSymmetry symmetry);

// True when the fields holding a digit (given[field] != 0, fields 1..81) keep the symmetry.
bool keepsSymmetry(const std::array<std::uint8_t, 82> &given, TSymmetry symmetry);
