// The random numbers of puzzle generation: the same on every machine and with every standard
// library (the standard distributions are not), so that a seed names its puzzles for good.
// xoshiro256** seeded through splitmix64, both public domain (Blackman and Vigna).
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <utility>

class TRandomStream {
public:
    // The stream of puzzle `index` of a run with `seed`: streams of different indexes are
    // unrelated, so that puzzles may be made in any order and on any thread.
    TRandomStream(std::uint64_t seed, std::uint64_t index)
    {
        std::uint64_t mix = seed ^ (index * 0xD1B54A32D192ED03u);
        for (std::uint64_t &word : state)
            word = splitMix(mix);
    }

    // A seed drawn from the system's entropy, for a run that was given none.
    static std::uint64_t freshSeed()
    {
        std::random_device device;
        return std::uint64_t(device()) << 32 | device();
    }

    std::uint64_t next()
    {
        const std::uint64_t result = rotateLeft(state[1] * 5, 7) * 9;
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = rotateLeft(state[3], 45);
        return result;
    }

    // A number from 0 to bound - 1 (bound at least 1), every one as likely.
    unsigned below(unsigned bound)
    {
        const std::uint64_t limit = ~std::uint64_t(0) - ~std::uint64_t(0) % bound;
        std::uint64_t draw;
        do
            draw = next();
        while (draw >= limit);
        return unsigned(draw % bound);
    }

    // The items in a random order, every order as likely.
    template <class Item, std::size_t n> void shuffle(std::array<Item, n> &items, std::size_t count = n)
    {
        for (std::size_t i = count; i > 1; --i)
            std::swap(items[i - 1], items[below(unsigned(i))]);
    }

private:
    static std::uint64_t rotateLeft(std::uint64_t x, int k) { return x << k | x >> (64 - k); }
    static std::uint64_t splitMix(std::uint64_t &x)
    {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15u);
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9u;
        z = (z ^ z >> 27) * 0x94D049BB133111EBu;
        return z ^ z >> 31;
    }

    std::array<std::uint64_t, 4> state;
};
