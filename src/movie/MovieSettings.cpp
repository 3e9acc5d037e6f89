/*
 * Maps the control's published setting names to WindowMode and Quality values by a linear scan of
 * a name table, comparing without regard to ASCII case and falling back to Window or High.
 */
#include "movie/MovieSettings.h"

#include <algorithm>
#include <utility>

namespace quirven::movie {

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    // std::ranges::equal also compares lengths, so a prefix such as "Hig" never matches "High".
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

template <typename Value, size_t N>
Value named(std::string_view name, const std::pair<std::string_view, Value> (&names)[N], Value fallback)
{
    // The first entry whose name matches wins; if none matches, the fallback is returned.
    for (const auto& [published, value] : names)
        if (sameName(name, published))
            return value;
    return fallback;
}

} // namespace

WindowMode windowModeNamed(std::string_view name)
{
    static constexpr std::pair<std::string_view, WindowMode> names[] = {
        {"Window", WindowMode::Window}, {"Opaque", WindowMode::Opaque}, {"Transparent", WindowMode::Transparent}};
    return named(name, names, WindowMode::Window);
}

Quality qualityNamed(std::string_view name)
{
    static constexpr std::pair<std::string_view, Quality> names[] = {
        {"Low", Quality::Low},         {"AutoLow", Quality::AutoLow}, {"AutoHigh", Quality::AutoHigh},
        {"Medium", Quality::Medium},   {"High", Quality::High},       {"Best", Quality::Best}};
    return named(name, names, Quality::High);
}

} // namespace quirven::movie
