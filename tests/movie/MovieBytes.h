#pragma once

// Helpers for tests that build movies from bytes.
#include "movie/Reader.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

namespace quirven::movie::test {

// "68 00 1f 40" -> bytes; spaces are ignored.
inline std::vector<uint8_t> hex(const std::string& text)
{
    QByteArray raw = QByteArray::fromHex(QByteArray::fromStdString(text).replace(' ', ""));
    return {raw.begin(), raw.end()};
}

inline ReadResult read(const std::vector<uint8_t>& bytes)
{
    return readMovie(bytes);
}

} // namespace quirven::movie::test
