#pragma once

#include <array>
#include <string_view>

namespace glowbox::splasha {

// The pool edge's information banner, one display line an entry. A ':' opens each of the seven facts and
// lights its bullet, named by the entry's index; the two-space entries leave a line between facts.
inline constexpr std::array<std::string_view, 17> kBannerLines{
    ":Dolphins can live for forty years or more.",
    "  ",
    ":A dolphin's stomach is in three parts: the",
    "first keeps the fish it swallows, the other two",
    "break it up.",
    "  ",
    ":A dolphin has close to a hundred teeth.",
    "  ",
    ":Dolphins eat fish and squid, lots every day.",
    "  ",
    ":A dolphin never chews: it swallows a fish,",
    "head first.",
    "  ",
    ":Dolphins play with seaweed, bubbles, and the",
    "waves.",
    "  ",
    ":A dolphin can leap higher than your dad!",
};

}  // namespace glowbox::splasha
