#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace korvellin {

// Hands out the draws a test scripts, and records every bound it was asked for.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::deque<std::uint32_t> draws)
        : draws_(std::move(draws))
    {
    }

    std::uint32_t RandomIndex(std::uint32_t n)
    {
        if (draws_.empty())
            throw std::logic_error("more draws than scripted");
        const std::uint32_t draw = draws_.front();
        draws_.pop_front();
        if (draw >= n)
            throw std::logic_error("scripted draw out of range");
        bounds.push_back(n);
        return draw;
    }

    bool exhausted() const { return draws_.empty(); }

    std::vector<std::uint32_t> bounds;

private:
    std::deque<std::uint32_t> draws_;
};

} // namespace korvellin
