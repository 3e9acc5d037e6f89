// The control's published setting texts to its own types.
#include "movie/MovieSettings.h"

#include <gtest/gtest.h>

using namespace quirven::movie;

namespace {

TEST(MovieSettingsNames, WindowModes)
{
    // Names match regardless of case but must match exactly otherwise; empty, trailing-space and
    // unknown names all fall back to Window.
    const std::pair<const char*, WindowMode> cases[] = {
        {"Window", WindowMode::Window},      {"Opaque", WindowMode::Opaque},
        {"Transparent", WindowMode::Transparent}, {"tRANSPARENT", WindowMode::Transparent},
        {"", WindowMode::Window},            {"Transparent ", WindowMode::Window},
        {"Direct", WindowMode::Window},
    };
    for (const auto& [name, mode] : cases)
        EXPECT_EQ(windowModeNamed(name), mode) << '"' << name << '"';
}

TEST(MovieSettingsNames, Qualities)
{
    // Quality names also ignore case, and an empty name, an unknown name or a bare prefix such as
    // "Lo" falls back to High.
    const std::pair<const char*, Quality> cases[] = {
        {"Low", Quality::Low},       {"low", Quality::Low},           {"AutoLow", Quality::AutoLow},
        {"AutoHigh", Quality::AutoHigh}, {"Medium", Quality::Medium}, {"HIGH", Quality::High},
        {"Best", Quality::Best},     {"", Quality::High},             {"Lo", Quality::High},
    };
    for (const auto& [name, quality] : cases)
        EXPECT_EQ(qualityNamed(name), quality) << '"' << name << '"';
}

} // namespace
