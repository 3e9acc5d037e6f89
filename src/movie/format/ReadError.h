#pragma once

#include <stdexcept>
#include <string>

namespace quirven::movie {

// Why a file gives no movie. Tests match on the kind, users read the text.
enum class ReadError {
    None,
    FileUnreadable,
    NotAMovie,           // no FWS/CWS signature
    UnsupportedCompression,
    DeclaredSizeTooLarge,
    BadCompressedData,
    TruncatedHeader,
    TagPastEnd,          // a tag's declared length runs past the file
    RecordPastTag,       // a record inside a tag needs more bytes than the tag has
    BadCharacter,        // a character id defined twice or a value the format forbids
    TooComplex,          // nesting or counts beyond what we agree to hold
};

// Thrown inside the reader; the public entry point turns it into a result.
class FormatError : public std::runtime_error {
public:
    FormatError(ReadError kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    ReadError kind() const { return kind_; }

private:
    ReadError kind_;
};

} // namespace quirven::movie
