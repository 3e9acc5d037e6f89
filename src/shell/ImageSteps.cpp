/*
 * Feeds a page's picture boxes the images named in a table, looking each control up by its name.
 */
#include "shell/ImageSteps.h"

#include "platform/ContentPath.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "shell/Page.h"

namespace quirven::shell {

void loadImages(Page& page, std::span<const ImageStep> steps)
{
    const QString appFolder = platform::AppFolder();
    for (const ImageStep& step : steps) {
        // A name with no picture box on the page is skipped.
        if (platform::PictureBox* box = page.picture(step.control))
            box->setPicture(platform::LoadPicture(appFolder + QString::fromUtf8(step.path)));
    }
}

void loadImage(Page& page, const char* control, const char* path)
{
    const ImageStep step{control, path};
    // A one-element span over the local step, which stays valid for the whole call.
    loadImages(page, std::span(&step, 1));
}

} // namespace quirven::shell
