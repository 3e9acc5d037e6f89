#pragma once

#include "layouts/LayoutTypes.h"
#include "shell/ImageSteps.h"

#include <span>

namespace quirven::pages {

// What a movie page's Load does, one step at a time. The page size is two
// steps because the about page sets its movie between them.
enum class LoadStep {
    PageTop,           // the page's Top to 0
    PageHeightWidth,   // Height, then Width
    Movie,             // Movie to AppFolder followed by the member's path
    LoopOff,           // the movie's Loop to False
    ButtonRow,         // the member's row buttons to the common row
    ButtonImages,      // the member's button images from their files
};

// One member of the movie page template: everything but its layout that
// makes it differ from the others.
struct MoviePageMember {
    const char* name;
    const layouts::PageLayout& (*layout)();
    const char* moviePath;               // after AppFolder
    std::span<const LoadStep> load;      // in this order, nothing else
    bool hasInitialize = false;          // Initialize sets Top 0
    std::span<const char* const> rowButtons{};       // ButtonRow moves these, in order
    std::span<const shell::ImageStep> buttonImages{};  // ButtonImages loads these, in order
    const char* atrasHoverImage = nullptr;           // loaded on every MouseMove over Atras
    const char* menuTarget = nullptr;
    const char* atrasTarget = nullptr;
    const char* adelanteTarget = nullptr;  // none on the page without ADELANTE
};

// The eleven members.
std::span<const MoviePageMember> moviePageMembers();

} // namespace quirven::pages
