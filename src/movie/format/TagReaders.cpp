/*
 * Charges a load's counts of shape records, styles and glyphs against ReadBudget's limits,
 * reporting TooComplex through the reader once a count exceeds what is left.
 */
#include "movie/format/TagReaders.h"

namespace quirven::movie {

void ReadBudget::spendRecords(ByteReader& in, size_t n)
{
    // The check runs before the subtraction, so a count equal to what is left is still accepted.
    if (n > shapeRecordsLeft)
        in.fail(ReadError::TooComplex, "holds more shape edges than the player keeps");
    shapeRecordsLeft -= n;
}

void ReadBudget::spendStyles(ByteReader& in, size_t n)
{
    if (n > styleEntriesLeft)
        in.fail(ReadError::TooComplex, "holds more styles than the player keeps");
    styleEntriesLeft -= n;
}

void ReadBudget::spendGlyphs(ByteReader& in, size_t n)
{
    if (n > glyphsLeft)
        in.fail(ReadError::TooComplex, "holds more glyphs than the player keeps");
    glyphsLeft -= n;
}

} // namespace quirven::movie
