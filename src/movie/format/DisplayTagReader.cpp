/*
 * Reads the records that place and remove things on a timeline's display list, the simple frame
 * actions, and buttons. Records these readers do not keep are skipped by their byte sizes, so the
 * fields after them still line up. An unknown filter type stops the read with BadCharacter.
 */
#include "movie/format/TagReaders.h"

namespace quirven::movie {

namespace {

// Filters are not drawn, but their records stand between the fields we use.
void skipFilters(ByteReader& in)
{
    // A count byte comes first. Then each filter has a type byte and a body whose size follows
    // from the type.
    unsigned count = in.u8();
    for (unsigned i = 0; i < count; ++i) {
        switch (in.u8()) {
        case 0: in.skip(23); break;              // drop shadow
        case 1: in.skip(9); break;               // blur
        case 2: in.skip(15); break;              // glow
        case 3: in.skip(27); break;              // bevel
        case 4:
        // These two carry a colour count first, then five bytes per colour and 19 fixed bytes, so
        // 2 colours skip 29 bytes.
        case 7: in.skip(in.u8() * 5u + 19); break; // gradient glow and bevel
        case 5: {                                 // convolution
            unsigned w = in.u8(), h = in.u8();
            // Eight bytes come before the kernel, four for each kernel entry, and five after it,
            // so a 3 by 3 kernel skips 49 bytes.
            in.skip(8 + 4u * w * h + 5);
            break;
        }
        case 6: in.skip(80); break;              // colour matrix
        default: in.fail(ReadError::BadCharacter, "has an unknown filter");
        }
    }
}

} // namespace

PlaceObject readPlaceObject(ByteReader& in, int placeVersion)
{
    PlaceObject p;
    // Version 1 always places a character with a matrix, and a colour transform follows only when
    // bytes are left.
    if (placeVersion == 1) {
        p.hasCharacter = p.hasMatrix = true;
        p.characterId = in.u16();
        p.depth = in.u16();
        p.matrix = in.matrix();
        if (!in.atEnd()) {
            p.hasColorTransform = true;
            p.colorTransform = in.colorTransform(false);
        }
        return p;
    }
    uint8_t flags = in.u8();
    // Only PlaceObject3 has a second flags byte. For version 2 it counts as zero, so none of the
    // fields it governs are read.
    uint8_t flags3 = placeVersion == 3 ? in.u8() : 0;
    p.depth = in.u16();
    p.move = flags & 0x01;
    p.hasCharacter = flags & 0x02;
    p.hasMatrix = flags & 0x04;
    p.hasColorTransform = flags & 0x08;
    p.hasRatio = flags & 0x10;
    p.hasName = flags & 0x20;
    p.hasClipDepth = flags & 0x40;
    // A class name comes before the character id when either of these flags calls for one. It is
    // read only to pass over it.
    if ((flags3 & 0x08) || ((flags3 & 0x10) && p.hasCharacter))
        in.string(); // class name
    if (p.hasCharacter)
        p.characterId = in.u16();
    if (p.hasMatrix)
        p.matrix = in.matrix();
    if (p.hasColorTransform)
        p.colorTransform = in.colorTransform(true);
    if (p.hasRatio)
        p.ratio = in.u16();
    if (p.hasName)
        p.name = in.string();
    if (p.hasClipDepth)
        p.clipDepth = in.u16();
    if (flags3 & 0x01)
        skipFilters(in);
    if (flags3 & 0x02) {
        p.hasBlendMode = true;
        uint8_t mode = in.u8();
        // A mode byte outside 2 to 14 is taken as Normal rather than being cast to a value the
        // enum does not name.
        p.blendMode = mode >= 2 && mode <= 14 ? BlendMode(mode) : BlendMode::Normal;
    }
    in.skip(in.remaining()); // cache-as-bitmap, visibility and clip actions play no part here
    return p;
}

std::vector<FrameAction> readActions(ByteReader& in)
{
    std::vector<FrameAction> actions;
    // A set-target action with a non-empty target sets this, and one with an empty target clears
    // it. Actions between the two are dropped.
    bool otherTarget = false;
    while (!in.atEnd()) {
        uint8_t code = in.u8();
        if (code == 0)
            break;
        // Codes from 0x80 up carry a 16-bit length. Lower codes have no body, so their sub-reader
        // is empty.
        uint16_t length = code >= 0x80 ? in.u16() : 0;
        // A sub-reader, so the next action starts at its declared offset whatever the body read,
        // and reading past the length throws.
        ByteReader body(in.take(length), in.where());
        FrameAction a;
        switch (code) {
        case 0x8B: // set target: actions for another clip are not ours to run
            otherTarget = !body.string().empty();
            continue;
        case 0x04: a.kind = FrameAction::Kind::NextFrame; break;
        case 0x05: a.kind = FrameAction::Kind::PreviousFrame; break;
        case 0x06: a.kind = FrameAction::Kind::Play; break;
        case 0x07: a.kind = FrameAction::Kind::Stop; break;
        case 0x81:
            a.kind = FrameAction::Kind::GotoFrame;
            a.frame = body.u16();
            break;
        case 0x8C:
            a.kind = FrameAction::Kind::GotoLabel;
            a.label = body.string();
            break;
        default:
            // Any action not listed is passed over, because take has already consumed its body.
            continue;
        }
        if (!otherTarget)
            actions.push_back(std::move(a));
    }
    return actions;
}

ButtonCharacter readButton(ByteReader& in, int buttonVersion)
{
    ButtonCharacter button;
    // Only the up state is kept, as a single frame holding the records flagged for it.
    button.upState.frames.resize(1);
    if (buttonVersion == 2) {
        in.u8();  // menu tracking
        in.u16(); // offset of the actions
    }
    for (;;) {
        uint8_t flags = in.u8();
        // A zero flags byte ends the record list.
        if (flags == 0)
            break;
        PlaceObject p;
        p.hasCharacter = p.hasMatrix = true;
        p.characterId = in.u16();
        p.depth = in.u16();
        p.matrix = in.matrix();
        // Version 2 records always carry a colour transform. Filters and a blend mode follow only
        // when flags 0x10 and 0x20 are set.
        if (buttonVersion == 2) {
            p.hasColorTransform = true;
            p.colorTransform = in.colorTransform(true);
            if (flags & 0x10)
                skipFilters(in);
            if (flags & 0x20) {
                uint8_t mode = in.u8();
                p.hasBlendMode = true;
                p.blendMode = mode >= 2 && mode <= 14 ? BlendMode(mode) : BlendMode::Normal;
            }
        }
        // A record not flagged for the up state is still read through, to reach the next record.
        if (flags & 0x01)
            button.upState.frames[0].displayTags.push_back(p);
    }
    // Whatever follows the record list is skipped.
    in.skip(in.remaining());
    return button;
}

} // namespace quirven::movie
